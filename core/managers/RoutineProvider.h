#pragma once

#include "core/managers/SceneSingleton.h"

// The host on which objects that are not scene components run their frame-driven routines:
// `RoutineProvider::get()->StartRoutine(...)`.
class RoutineProvider : public SceneSingleton<RoutineProvider> {};
