// Half of a planted cycle: calls the other half, which calls it back.
int PolowaB(int n);
int PolowaA(int n) { return n > 0 ? PolowaB(n - 1) : 0; }
