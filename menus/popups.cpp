#include "menus/popups.h"
