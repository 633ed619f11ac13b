// A roll that reaches up into the commands: the check must refuse it.
#include "commands/Menu.h"
