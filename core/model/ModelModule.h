#pragma once

#include "core/model/ModelDescription.h"
#include "core/model/ModelModuleContext.h"
#include "core/model/Settings.h"

namespace Common::Model {

// The base of every settings module: a feature's view of the settings model. The model manager
// calls, in this order, FillModelDescription (declare the module's keys with kinds and defaults),
// SetContext, AssignSettings (the live store, whose values then already hold the saved copy and
// the built-in settings) and, each time it announces a download, OnModelDownloaded: possibly
// twice in one run, once when the download is assumed and once when it arrives.
class ModelModule {
public:
    virtual ~ModelModule() = default;

    // Keeps the live store; an override must call this one.
    virtual void AssignSettings(Settings& settings);
    virtual void FillModelDescription(ModelDescription& descriptions) = 0;
    virtual void OnModelDownloaded() = 0;

    // The live store, nullptr until assigned. Declared keys always hold a value in it.
    Settings* settings() const { return settings_; }
    // The shared context, nullptr until set.
    ModelModuleContext* context() const { return context_; }
    void SetContext(ModelModuleContext* context) { context_ = context; }

private:
    Settings* settings_ = nullptr;
    ModelModuleContext* context_ = nullptr;
};

} // namespace Common::Model
