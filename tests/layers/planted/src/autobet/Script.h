#pragma once
#include "files/Save.h"
