#pragma once

// The components of the popups in the UI manager's registry. Each popup is an object under the
// popup canvas, inactive until shown; the screens that fill a popup with its content build it
// in their layout and give these components their widgets and rules.

#include "engine/behaviour.h"

class Setting : public engine::Behaviour {};
class Note : public engine::Behaviour {};
class AboutUs : public engine::Behaviour {};
class Shop : public engine::Behaviour {};
