// Enter in the fields of the editor's dialogs, with the user's real keys in
// real windows: the first Enter typed in a field ends that field's input
// and leaves the dialog open with the focus on OK; only the next Enter
// closes it through OK. Once for a field whose own handler reformats the
// value (the subsoil stiffness) and once for a field with no Enter handler
// of its own (the least bar length of "Dodaj pr.*ty").
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/obciazenia/masy/okno_mas.h"
#include "editor/okno/tests/x11/okno_x11.h"
#include "editor/okno/podpory/dialog_winklera.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

struct PrzebiegEnter {
  bool otwartyPoPierwszym = false;  // the dialog stayed open after the first Enter
  bool zamkniety = false;           // and closed after the second
  int wynik = ui::mrNone;
  bool fokusNaOK = false;           // the focus ended on OK, not on the field
};

// The user clicks into the emptied field, types the keys and presses Enter
// twice, while the dialog runs modally on the test's
// thread.
PrzebiegEnter WpiszIDwaRazyEnter(ui::Form& d, ui::Edit& pole, ui::Button& ok, const std::string& tytul,
                                 const std::vector<std::string>& klawisze) {
  PrzebiegEnter p;
  pole.SetText("");
  const ui::TPoint miejsce = Srodek(pole);
  Sesja s([&](Uzytkownik& u) {
    const unsigned long o = u.Okno(tytul);
    if (o == 0) return;
    u.Aktywuj(o);
    u.Kliknij(o, miejsce.X, miejsce.Y);
    for (const std::string& k : klawisze) u.Klawisz(k);
    u.Klawisz("Return");
    // The dialog had time to close: it must still be there.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    p.otwartyPoPierwszym = u.Okno(tytul, 2000) != 0;
    if (!p.otwartyPoPierwszym) return;
    u.Klawisz("Return");
    p.zamkniety = u.Zamkniete(tytul);
  });
  p.wynik = d.ShowModal();
  EXPECT_TRUE(s.Zakoncz());
  EXPECT_TRUE(s.U().Ok()) << s.U().Bledy();
  p.fokusNaOK = d.ActiveControl() == &ok;
  return p;
}

TEST_F(OknoX11, EnterWPoluSztywnosciPodlozaKonczyPoleNieDialog) {
  TFormWinkler d(StanEdytora(), TPodloze{}, UkladDialoguWinklera{});
  const PrzebiegEnter p = WpiszIDwaRazyEnter(d, d.EditC, d.ButtonOK, "Pod.*e Winklera", {"2", "5"});
  EXPECT_TRUE(p.otwartyPoPierwszym) << "the first Enter in the field closed the dialog";
  EXPECT_TRUE(p.fokusNaOK);
  EXPECT_TRUE(p.zamkniety);
  EXPECT_EQ(p.wynik, ui::mrOk);
  // The field's own Enter ran: the number written back with its unit.
  EXPECT_EQ(d.EditC.Text(), "25 MPa/m");
  EXPECT_FALSE(d.LabelEnter.Visible());
  EXPECT_EQ(d.Dane().C, 25.0);
}

TEST_F(OknoX11, EnterWPoluBezWlasnejObslugiPrzechodziNaOK) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, E().Naglowek()), StanPliku::Ok);
  TFormPrzRamy d(E());
  const PrzebiegEnter p = WpiszIDwaRazyEnter(d, d.EditDlMin, d.ButtonOK, "Dodaj pr.*ty", {"0", "comma", "5"});
  EXPECT_TRUE(p.otwartyPoPierwszym) << "the first Enter in the field closed the dialog";
  EXPECT_TRUE(p.fokusNaOK);
  EXPECT_TRUE(p.zamkniety);
  EXPECT_EQ(p.wynik, ui::mrOk);
  EXPECT_EQ(E().Naglowek().DlugoscMinimalna, 0.5f);
}

// The self-mass multiplier typed into "Masa własna" of the portal frame
// (12 m · 0,12 m² · 25 000/9,81 kg/m³ = 3669,72 kg): the first Enter shows
// 2 × 3669,72 kg = 7,339 t and leaves the dialog open, the second writes
// the multiplier of each of the three bars.
TEST_F(OknoX11, EnterWMnoznikuMasyWlasnejPokazujeMaseIZostawiaOkno) {
  ASSERT_NO_FATAL_FAILURE(RamaWPamieci());
  TFormMasaWlasna d(E(), 12 * 0.12 * 25000 / 9.81, nullptr, nullptr);
  const PrzebiegEnter p = WpiszIDwaRazyEnter(d, d.EditMnoznik, d.ButtonOK, "Masa w.*asna", {"2"});
  EXPECT_TRUE(p.otwartyPoPierwszym) << "the first Enter in the field closed the dialog";
  EXPECT_TRUE(p.fokusNaOK);
  EXPECT_TRUE(p.zamkniety);
  EXPECT_EQ(p.wynik, ui::mrOk);
  EXPECT_EQ(d.LabelMasa.Caption(), "7,339 t");
  std::vector<TMnoznikMasy> maw;
  ASSERT_EQ(E().Pliki().MAW.CzytajWszystkie(maw), StanPliku::Ok);
  ASSERT_EQ(maw.size(), 3u);
  for (const TMnoznikMasy& m : maw) EXPECT_EQ(m.Mnoznik, 2.0);
}

}  // namespace
}  // namespace qd6::edytor::test
