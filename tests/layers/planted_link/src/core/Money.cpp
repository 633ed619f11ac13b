// Below the roll: a call down the order, which links.
long long MoneyOf(int dollars) { return dollars * 10000LL; }
