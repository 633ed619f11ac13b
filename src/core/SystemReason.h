// The system's reason for a failed call, as the program's messages quote
// it. The program's texts are English whatever the locale the environment
// sets, so the reason is taken in the "C" locale: never a sentence in
// another language inside an English message.
#pragma once
#include <string>

// The description of the error number `number` ("No space left on device").
std::string SystemReason(int number);
