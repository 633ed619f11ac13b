// The program of a layer's link check: it is linked, never run.
int main() { return 0; }
