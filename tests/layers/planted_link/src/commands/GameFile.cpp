// The game file, a command above the roll.
int openGameFileVersion = 3;
void SaveGameFile() {}
