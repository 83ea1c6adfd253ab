// The top-level windows of other programs by their titles, through the
// window manager's client list of the X display (see okna.h).
#include <dlfcn.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/okna.h"

namespace qd6::platform {

namespace {

// The X client library, loaded when a window is first looked for: the
// programs link no X library of their own (the solver runs with little
// memory and no display), and a machine without it has no windows to find.
struct BibliotekaXcb {
  void* uchwyt = nullptr;
  decltype(&xcb_connect) connect = nullptr;
  decltype(&xcb_connection_has_error) has_error = nullptr;
  decltype(&xcb_disconnect) disconnect = nullptr;
  decltype(&xcb_get_setup) get_setup = nullptr;
  decltype(&xcb_setup_roots_iterator) roots_iterator = nullptr;
  decltype(&xcb_screen_next) screen_next = nullptr;
  decltype(&xcb_intern_atom) intern_atom = nullptr;
  decltype(&xcb_intern_atom_reply) intern_atom_reply = nullptr;
  decltype(&xcb_get_property) get_property = nullptr;
  decltype(&xcb_get_property_reply) get_property_reply = nullptr;
  decltype(&xcb_get_property_value_length) value_length = nullptr;
  decltype(&xcb_get_property_value) value = nullptr;
  bool Zaladowana() const { return value != nullptr; }
};

template <class F>
bool Symbol(void* uchwyt, const char* nazwa, F& f) {
  f = reinterpret_cast<F>(::dlsym(uchwyt, nazwa));
  return f != nullptr;
}

const BibliotekaXcb& Xcb() {
  static const BibliotekaXcb b = [] {
    BibliotekaXcb x;
    x.uchwyt = ::dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!x.uchwyt) return x;
    const bool jest = Symbol(x.uchwyt, "xcb_connect", x.connect) &&
                      Symbol(x.uchwyt, "xcb_connection_has_error", x.has_error) &&
                      Symbol(x.uchwyt, "xcb_disconnect", x.disconnect) &&
                      Symbol(x.uchwyt, "xcb_get_setup", x.get_setup) &&
                      Symbol(x.uchwyt, "xcb_setup_roots_iterator", x.roots_iterator) &&
                      Symbol(x.uchwyt, "xcb_screen_next", x.screen_next) &&
                      Symbol(x.uchwyt, "xcb_intern_atom", x.intern_atom) &&
                      Symbol(x.uchwyt, "xcb_intern_atom_reply", x.intern_atom_reply) &&
                      Symbol(x.uchwyt, "xcb_get_property", x.get_property) &&
                      Symbol(x.uchwyt, "xcb_get_property_reply", x.get_property_reply) &&
                      Symbol(x.uchwyt, "xcb_get_property_value_length", x.value_length) &&
                      Symbol(x.uchwyt, "xcb_get_property_value", x.value);
    if (!jest) x.value = nullptr;
    return x;
  }();
  return b;
}

// A reply of the X server, freed with the C library's free.
template <class T>
using OdpowiedzX = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t AtomX(xcb_connection_t* c, const char* nazwa) {
  const BibliotekaXcb& x = Xcb();
  OdpowiedzX<xcb_intern_atom_reply_t> r(
      x.intern_atom_reply(c, x.intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(nazwa)), nazwa), nullptr),
      &std::free);
  return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// A property of the window as its type and bytes; empty when it has none.
struct WlasnoscX {
  xcb_atom_t Typ = XCB_ATOM_NONE;
  std::string Bajty;
};
WlasnoscX Wlasnosc(xcb_connection_t* c, xcb_window_t okno, xcb_atom_t nazwa) {
  WlasnoscX w;
  if (nazwa == XCB_ATOM_NONE) return w;
  // Titles and client lists far longer than any shown are cut, not read
  // whole: 64 K 32-bit units.
  const BibliotekaXcb& x = Xcb();
  OdpowiedzX<xcb_get_property_reply_t> r(
      x.get_property_reply(c, x.get_property(c, 0, okno, nazwa, XCB_GET_PROPERTY_TYPE_ANY, 0, 1u << 16), nullptr),
      &std::free);
  if (!r) return w;
  w.Typ = r->type;
  const int n = x.value_length(r.get());
  if (n > 0) w.Bajty.assign(static_cast<const char*>(x.value(r.get())), static_cast<std::size_t>(n));
  return w;
}

// Latin-1 bytes as UTF-8.
std::string Latin1NaUtf8(const std::string& s) {
  std::string u;
  for (unsigned char ch : s) {
    if (ch < 0x80) {
      u += static_cast<char>(ch);
    } else {
      u += static_cast<char>(0xC0 | (ch >> 6));
      u += static_cast<char>(0x80 | (ch & 0x3F));
    }
  }
  return u;
}

}  // namespace

bool FindWindowByTitle(const std::string& title) {
  const char* ekran = std::getenv("DISPLAY");
  if (!ekran || !*ekran) return false;
  const BibliotekaXcb& x = Xcb();
  if (!x.Zaladowana()) return false;
  int numer = 0;
  std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c(x.connect(nullptr, &numer), x.disconnect);
  if (!c || x.has_error(c.get())) return false;
  xcb_screen_iterator_t it = x.roots_iterator(x.get_setup(c.get()));
  for (int i = 0; i < numer && it.rem > 0; ++i) x.screen_next(&it);
  if (it.rem <= 0 || !it.data) return false;
  const xcb_atom_t lista = AtomX(c.get(), "_NET_CLIENT_LIST");
  const xcb_atom_t nazwaNet = AtomX(c.get(), "_NET_WM_NAME");
  const xcb_atom_t utf8 = AtomX(c.get(), "UTF8_STRING");
  const xcb_atom_t zlozony = AtomX(c.get(), "COMPOUND_TEXT");
  const WlasnoscX klienci = Wlasnosc(c.get(), it.data->root, lista);
  if (klienci.Typ != XCB_ATOM_WINDOW) return false;
  std::vector<xcb_window_t> okna(klienci.Bajty.size() / sizeof(xcb_window_t));
  if (!okna.empty()) std::memcpy(okna.data(), klienci.Bajty.data(), okna.size() * sizeof(xcb_window_t));
  for (xcb_window_t okno : okna) {
    const WlasnoscX n = Wlasnosc(c.get(), okno, nazwaNet);
    if (n.Typ == utf8 && !n.Bajty.empty()) {
      if (n.Bajty == title) return true;
      continue;
    }
    // The older title: Latin-1 text, UTF-8 where the program says so, or
    // compound text, which without escape sequences is Latin-1 too.
    const WlasnoscX s = Wlasnosc(c.get(), okno, XCB_ATOM_WM_NAME);
    if (s.Typ == utf8) {
      if (s.Bajty == title) return true;
    } else if (s.Typ == XCB_ATOM_STRING || (s.Typ == zlozony && s.Bajty.find('\x1b') == std::string::npos)) {
      if (Latin1NaUtf8(s.Bajty) == title) return true;
    }
  }
  return false;
}

}  // namespace qd6::platform
