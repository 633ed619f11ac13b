// A file that reaches up into the scripts, which use it: a cycle of two models.
#include "files/Save.h"
#include "autobet/Script.h"
