#include "menus/popups/popups.h"
