// A roll. With PLANT_UPWARD_CALL it reaches the game file, a command above
// it, and a statistic, a model above it, through declarations of its own
// in place of an include or a port.
long long MoneyOf(int dollars);

#ifdef PLANT_UPWARD_CALL
extern int openGameFileVersion;
void SaveGameFile();
int TallyOf(int roll);
#endif

long long Roll(int total) {
#ifdef PLANT_UPWARD_CALL
    SaveGameFile();
    return MoneyOf(TallyOf(total) + openGameFileVersion);
#else
    return MoneyOf(total);
#endif
}
