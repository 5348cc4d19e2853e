/*
 * Keeps only a pointer to the store, which must outlive the module's use of it.
 */
#include "core/model/ModelModule.h"

namespace Common::Model {

void ModelModule::AssignSettings(Settings& settings) {
    settings_ = &settings;
}

} // namespace Common::Model
