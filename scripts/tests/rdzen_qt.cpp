// A planted core that needs Qt: the symbol every source including a Qt
// header references.
extern "C" const int qt_version_tag;
int WersjaQt() { return qt_version_tag; }
