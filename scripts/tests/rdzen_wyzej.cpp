// A planted core that calls a library above the cores (one half of the
// planted cycle stands in for the window layer).
int PolowaB(int n);
int Wyzej(int n) { return PolowaB(n); }
