#pragma once

// One player's card for a match, an immutable value record.
struct PlayerInfo {};
