#pragma once

namespace Common::Model {

// What every settings module of a model shares: the ads-free flag (false when the model manager
// creates the context), written by the ads-free state and read by the ad-requirement modules.
struct ModelModuleContext {
    bool isAdsFree = false;
};

} // namespace Common::Model
