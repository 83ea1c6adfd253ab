// The other half of the planted cycle.
int PolowaA(int n);
int PolowaB(int n) { return n > 0 ? PolowaA(n - 1) + 1 : 1; }
