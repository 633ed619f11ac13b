// A roll that reaches up into the commands by every form of include.
#include "game/Roll.h"
#include "Roll.h"
#include <vector>
#include <commands/GameFile.h>
  #  include   "commands/Menu.h"
#include"../commands/Menu.h"
#include \
    <commands/Menu.h>
