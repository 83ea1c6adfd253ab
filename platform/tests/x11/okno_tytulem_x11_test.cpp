// Windows of other programs found by their titles, on an X server of the
// test's own (Xvfb) under a window manager (openbox): a window of the
// program's window layer titled with characters beyond ASCII (its UTF-8
// _NET_WM_NAME), and a bare X window of another client that sets only the
// old WM_NAME in Latin-1. Each is found while the window manager lists it,
// no longer once it is gone; another title is never found, nor anything
// without a display.
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/okna.h"
#include "ui/formularz.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace {

using qd6::platform::FindWindowByTitle;
using ui::testy::Czekaj;

const std::string kTytulJda = "JORDAHL® - Zbrojenie na przebicie JDA: nieznany";

class OknoTytulemX11 : public ui::testy::TestOkienX11 {};

TEST_F(OknoTytulemX11, OknoProgramuPoTytuleUtf8) {
  EXPECT_FALSE(FindWindowByTitle(kTytulJda));
  {
    ui::Form f("TFormJda");
    f.SetCaption(kTytulJda);
    f.SetBounds(40, 40, 300, 120);
    f.SetVisible(true);
    EXPECT_TRUE(Czekaj([] { return FindWindowByTitle(kTytulJda); })) << "the window manager lists the window";
    EXPECT_FALSE(FindWindowByTitle("JORDAHL® - Zbrojenie na przebicie JDA"));
    EXPECT_FALSE(FindWindowByTitle(kTytulJda + " "));
  }
  EXPECT_TRUE(Czekaj([] { return !FindWindowByTitle(kTytulJda); })) << "gone with the window";
}

// Another client's window with nothing but WM_NAME of type STRING, the
// title's "®" as the Latin-1 byte 0xAE.
TEST_F(OknoTytulemX11, OknoInnegoKlientaZTytulemLatin1) {
  ui::testy::OknoInnegoKlienta okno(kTytulJda, true);
  ASSERT_TRUE(okno.Jest());
  EXPECT_TRUE(Czekaj([] { return FindWindowByTitle(kTytulJda); }));
  okno.Zamknij();
  EXPECT_TRUE(Czekaj([] { return !FindWindowByTitle(kTytulJda); }));
}

TEST_F(OknoTytulemX11, BezEkranuNicNieMa) {
  ui::Form f("TFormJda");
  f.SetCaption(kTytulJda);
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([] { return FindWindowByTitle(kTytulJda); }));
  const std::string ekran = std::getenv("DISPLAY");
  ::unsetenv("DISPLAY");
  EXPECT_FALSE(FindWindowByTitle(kTytulJda));
  ::setenv("DISPLAY", ":99999", 1);
  EXPECT_FALSE(FindWindowByTitle(kTytulJda)) << "a display that does not answer";
  ::setenv("DISPLAY", ekran.c_str(), 1);
}

}  // namespace
