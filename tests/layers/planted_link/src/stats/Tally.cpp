// A statistic above the roll.
long long Roll(int total);
int TallyOf(int roll) { return static_cast<int>(Roll(roll) / 10000); }
