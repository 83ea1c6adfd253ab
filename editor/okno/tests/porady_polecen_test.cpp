// The prompter of the support, constraint, subgrade and load commands:
// each menu item and button shows its own keyword's text first while
// "Pokazuj suflera" is ticked, nothing while it is not; key P and "[P]
// Podpory" switch the support icons and keep the switch in the task. The
// keywords are those the commands are documented with, listed here by hand.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/laczenie_wezlow_okna.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "komunikaty/okno_suflera.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/podpory/dialog_wiezow.h"
#include "editor/okno/podpory/dialogi_podpor.h"
#include "editor/okno/podpory/podloze_okna.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/okno/podpory/wiezy_okna.h"
#include "editor/okno/podpory/zmienny_uklad_okna.h"
#include "editor/okno/obciazenia/rozklad_okna.h"
#include "editor/porady.h"

namespace qd6::edytor::test {
namespace {

class SuflerPolecen : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    fs::create_directories(folder_ / "bin");
    fs::copy_file(fs::path(QD6_SOURCE_DIR) / "data" / PlikPorad, folder_ / "bin" / PlikPorad);
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder_ / "bin").string()));
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    // Hint windows are recorded with their first line and closed; every
    // other dialog a command opens is cancelled.
    ui::App().ModalHandler = [this](ui::Form& f) {
      if (!Podpowiedz(f)) f.SetModalResult(ui::mrCancel);
    };
  }
  // The running command ended as by "Zakończ", the window's buttons back.
  static void Zakoncz(TFormDane& f) {
    if (f.SpeedButtonZakoncz.Visible()) f.SpeedButtonZakoncz.Click();
    f.KoniecTrybuEdycji(true, true);
  }
  // A hint window recorded and closed; false for any other dialog.
  bool Podpowiedz(ui::Form& f) {
    auto* h = dynamic_cast<TFormHelp*>(&f);
    if (h == nullptr) return false;
    const auto linie = h->ListBoxHelp.Items().Items();
    okna_.push_back({h->Caption(), linie.empty() ? std::string() : linie.front()});
    h->ButtonOk.Click();
    return true;
  }
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    TestOkna::TearDown();
  }
  struct Okno {
    std::string tytul, pierwszaLinia;
  };
  std::vector<Okno> okna_;
};

struct WierszPoradyPolecen {
  const char* haslo;
  std::function<ui::Component&(TFormDane&)> kontrolka;
};

const std::vector<WierszPoradyPolecen>& Wiersze() {
  static const std::vector<WierszPoradyPolecen> w = {
      {"Podpory", [](TFormDane& f) -> ui::Component& { return f.SpeedButtonPodp; }},
      {"Podpory/Sztywne", [](TFormDane& f) -> ui::Component& { return f.Podpory->Sztywne; }},
      {"Podpory/Podatne", [](TFormDane& f) -> ui::Component& { return f.Podpory->Podatne; }},
      {"Podpory/Płyta/Słup", [](TFormDane& f) -> ui::Component& { return f.Podpory->Slupy; }},
      {"Podpory/Ściana", [](TFormDane& f) -> ui::Component& { return f.Podpory->Sciany; }},
      {"Podpory/Fundament", [](TFormDane& f) -> ui::Component& { return f.Podpory->Fundamenty; }},
      {"Podpory/Usuń", [](TFormDane& f) -> ui::Component& { return f.Podpory->UsunPodp; }},
      {"Podpory/Odczyt typu", [](TFormDane& f) -> ui::Component& { return f.Podpory->OdczytPodp; }},
      {"Podpory nieliniowe/Zadaj", [](TFormDane& f) -> ui::Component& { return f.Podpory->ZadajNielinP; }},
      {"Podpory nieliniowe/Pokaż", [](TFormDane& f) -> ui::Component& { return f.Podpory->PokazNielinP; }},
      {"Więzy", [](TFormDane& f) -> ui::Component& { return f.SpeedButtonWiezy; }},
      {"Symetria", [](TFormDane& f) -> ui::Component& { return f.Podpory->Wiezy.Symetrie; }},
      {"Stopnie swobody", [](TFormDane& f) -> ui::Component& { return f.Podpory->Wiezy.Definicja; }},
      {"Podłoże Winklera/Opis", [](TFormDane& f) -> ui::Component& { return f.Podpory->Podloze.Winklera; }},
      {"Podłoże jednorodne/Opis", [](TFormDane& f) -> ui::Component& { return f.Podpory->Podloze.Jednorodne; }},
      {"Podłoże uwarstwione/Opis", [](TFormDane& f) -> ui::Component& { return f.Podpory->Podloze.Uwarstwione; }},
      {"Stały układ podpór", [](TFormDane& f) -> ui::Component& { return f.ZmiennyUklad->PodpAll; }},
      {"Zostaw wszystkie", [](TFormDane& f) -> ui::Component& { return f.ZmiennyUklad->PodpAllObc; }},
      {"Stały układ podłoża", [](TFormDane& f) -> ui::Component& { return f.ZmiennyUklad->PodlozeAll; }},
      {"Obciążenia/Edycja schematu", [](TFormDane& f) -> ui::Component& { return f.StarySchematObc; }},
      {"Siły skupione", [](TFormDane& f) -> ui::Component& { return f.ZadajSilyS; }},
      {"Ciśnienia", [](TFormDane& f) -> ui::Component& { return f.ObciazeniaStatyczne->Cisnienie; }},
      {"Hydrostatyczne", [](TFormDane& f) -> ui::Component& { return f.ObciazeniaStatyczne->Hydro; }},
      {"Typu Ciężar", [](TFormDane& f) -> ui::Component& { return f.ObciazeniaStatyczne->CisCiezar; }},
      {"Typu Śnieg", [](TFormDane& f) -> ui::Component& { return f.ObciazeniaStatyczne->CisSnieg; }},
      {"Materiał sypki", [](TFormDane& f) -> ui::Component& { return f.ObciazeniaStatyczne->Sypkie; }},
      {"Ciśnienia/Usuń wszystkie", [](TFormDane& f) -> ui::Component& { return f.ObciazeniaStatyczne->UsunAllCis; }},
      {"Ciśnienia/Usuń wybrane", [](TFormDane& f) -> ui::Component& { return f.ObciazeniaStatyczne->UsunWybraneCis; }},
      {"Ciśnienia/Usuń zbędne", [](TFormDane& f) -> ui::Component& { return f.ObciazeniaStatyczne->UsunZbedneCis; }},
      {"Naciągi/Usuń wszystkie", [](TFormDane& f) -> ui::Component& { return f.ObciazeniaStatyczne->UsunAllMont; }},
      {"Skurcze/Usuń wszystkie",
       [](TFormDane& f) -> ui::Component& { return f.ObciazeniaStatyczne->UsunAllSkurcz; }},
      {"Skurcze/Usuń wybrane",
       [](TFormDane& f) -> ui::Component& { return f.ObciazeniaStatyczne->UsunWybraneSkurcz; }},
      {"Skurcze/Odczyt", [](TFormDane& f) -> ui::Component& { return f.ObciazeniaStatyczne->OdczytSkurczu; }},
      {"Przemieszczenia wstępne", [](TFormDane& f) -> ui::Component& { return f.ObciazeniaStatyczne->PrzemPodpor; }},
      {"Siły skupione/Zamień", [](TFormDane& f) -> ui::Component& { return f.ObciazeniaStatyczne->ZamienSilyS; }},
      {"Przemieszczenia wstępne/Zamień",
       [](TFormDane& f) -> ui::Component& { return f.ObciazeniaStatyczne->ZamienPrzem; }},
      {"Ciężar własny", [](TFormDane& f) -> ui::Component& { return f.PrzyciskiObciazen->SpeedButtonCW; }},
      {"Temperatura/Odczyt", [](TFormDane& f) -> ui::Component& { return f.ObciazeniaStatyczne->OdczytTemperatur; }},
      {"Temperatura/Lista", [](TFormDane& f) -> ui::Component& { return f.ObciazeniaStatyczne->ListaTemperatur; }},
      {"Liniowe/Usuń wszystkie", [](TFormDane& f) -> ui::Component& { return f.ObciazeniaStatyczne->UsunAllLin; }},
      {"Liniowe/Usuń wybrane", [](TFormDane& f) -> ui::Component& { return f.ObciazeniaStatyczne->UsunWybraneLin; }},
  };
  return w;
}

// A user's click: an item's menu opens first (its items' visibility set as
// it pops up). False when the item is not offered here.
bool Kliknij(ui::Component& c) {
  if (auto* m = dynamic_cast<ui::MenuItem*>(&c)) {
    if (auto* p = dynamic_cast<ui::PopupMenu*>(m->GetMenu())) p->Popup(0, 0);
    if (!m->Visible() || !m->Enabled()) return false;
    m->Click();
    return true;
  }
  auto& b = dynamic_cast<ui::SpeedButton&>(c);
  b.Click();
  return true;
}

// Each command, as the user starts it with the prompter on, first shows the
// prompter of its own keyword, with a text from the hint file (a keyword
// without text shows nothing); with the prompter off none shows.
TEST_F(SuflerPolecen, KazdePolecenieNajpierwPokazujeSwojeHaslo) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  const auto zakoncz = [&f] { Zakoncz(f); };
  // The full option range, so that the items of the menus are offered.
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  zakoncz();
  std::vector<std::string> ukryte;
  for (const WierszPoradyPolecen& w : Wiersze()) {
    if (!Kliknij(w.kontrolka(f))) ukryte.push_back(w.haslo);
    zakoncz();
  }
  EXPECT_TRUE(okna_.empty()) << "prompter off: " << okna_.front().tytul;
  // Not offered to this plane frame: columns and walls support plates and
  // shells, the subgrade dialogs need elements on a subgrade, the constant
  // layouts a case with a variable one, showing the non-linear supports
  // a task with some, the liquid, layer and bulk loads
  // axisymmetric models and shells with the full range of loads, the
  // deletion of pressures a case with some, the point-force and
  // displacement replacements a case with forces or given displacements.
  // Their keywords are checked through their handlers below.
  EXPECT_EQ(ukryte, (std::vector<std::string>{"Podpory/Płyta/Słup", "Podpory/Ściana", "Podpory nieliniowe/Pokaż",
                                              "Podłoże Winklera/Opis",
                                              "Podłoże jednorodne/Opis", "Podłoże uwarstwione/Opis",
                                              "Stały układ podpór", "Zostaw wszystkie", "Stały układ podłoża",
                                              "Hydrostatyczne", "Typu Ciężar", "Typu Śnieg", "Materiał sypki",
                                              "Ciśnienia/Usuń wszystkie", "Ciśnienia/Usuń wybrane",
                                              "Ciśnienia/Usuń zbędne", "Siły skupione/Zamień",
                                              "Przemieszczenia wstępne/Zamień", "Temperatura/Odczyt",
                                              "Temperatura/Lista", "Liniowe/Usuń wszystkie",
                                              "Liniowe/Usuń wybrane"}));

  f.SpeedButtonPomoc.Click();
  // The end of a pick shows the keyword "Wybór" once; it is taken out of
  // the way first.
  Sufler(E(), "Wybór");
  okna_.clear();
  for (const WierszPoradyPolecen& w : Wiersze()) {
    SCOPED_TRACE(w.haslo);
    std::size_t przed = okna_.size();
    if (!Kliknij(w.kontrolka(f))) {
      ASSERT_NE(std::find(ukryte.begin(), ukryte.end(), w.haslo), ukryte.end()) << "offered before";
      // The menu that opened shows its own keyword ("Zmienny układ
      // podpór"); the command's comes after it.
      przed = okna_.size();
      auto& m = dynamic_cast<ui::MenuItem&>(w.kontrolka(f));
      m.OnClick(&m);
    }
    ASSERT_GT(okna_.size(), przed) << "no prompter";
    EXPECT_EQ(okna_[przed].tytul, std::string("Sufler: ") + w.haslo);
    EXPECT_FALSE(okna_[przed].pierwszaLinia.empty()) << "the hint file has a text for the keyword";
    zakoncz();
  }
}

// The read-out and the list of pressures have their hints in the file the
// editor reads: asked for, each keyword shows its own text.
TEST_F(SuflerPolecen, OdczytIListaCisnienMajaSwojeTeksty) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  for (const char* haslo : {"Ciśnienia/Odczyt", "Ciśnienia/Lista"}) {
    SCOPED_TRACE(haslo);
    okna_.clear();
    PokazPorade(E(), 2, haslo);
    ASSERT_EQ(okna_.size(), 1u);
    EXPECT_EQ(okna_[0].tytul, std::string("Porada: ") + haslo);
    EXPECT_TRUE(okna_[0].pierwszaLinia.starts_with("Wskaż miejsca obciążone ciągle")) << okna_[0].pierwszaLinia;
  }
}

// Distributing a case and summing the cases distributed from it show the
// prompter of their keyword first, with its text, also when the case is
// then refused (the portal frame's case 1 holds its self weight besides a
// line load): the items of "Rozłóż obciążenie" and "Sumuj rozłożone"
// (case 2 made from case 1).
TEST_F(SuflerPolecen, RozkladISumowanieSchematowPokazujaSwojeHaslo) {
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), 1u);
  war.push_back(war[0]);
  war[1].SchematZrodlowy = 1;
  ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  // A line load on bar 1 in case 1 offers the case for distribution.
  TTypLinii typ{};
  typ.Rodzaj = TRodzajLinii::rlCiezar;
  typ.PoczatekSily[2] = typ.KoniecSily[2] = -1;
  ASSERT_EQ(E().Pliki().TYL.ZapiszWszystkie(std::vector<TTypLinii>{typ}), StanPliku::Ok);
  TObcLiniowe lin{};
  lin.Element = 1, lin.Schemat = 1, lin.Typ = 1, lin.Pozycja1 = 0, lin.Pozycja2 = 1;
  ASSERT_EQ(E().Pliki().LIB.ZapiszWszystkie(std::vector<TObcLiniowe>{lin}), StanPliku::Ok);
  TNaglowekZadania n{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, n), StanPliku::Ok);
  n.LiczbaSchematow = 2;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, n), StanPliku::Ok);
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  Zakoncz(f);
  f.SpeedButtonPomoc.Click();
  Sufler(E(), "Wybór");
  for (const char* haslo : {"Rozkład obciążenia", "Sumuj obciążenia"}) {
    SCOPED_TRACE(haslo);
    okna_.clear();
    f.PopupMenuObc.Popup(0, 0);
    ui::MenuItem& m = std::string(haslo) == "Rozkład obciążenia" ? f.Rozklad->RozlozSchemat : f.Rozklad->SumujRozlozone;
    ASSERT_TRUE(m.Visible());
    ASSERT_GE(m.Count(), 1);
    m.Items(0)->Click();
    ASSERT_FALSE(okna_.empty()) << "no prompter";
    EXPECT_EQ(okna_[0].tytul, std::string("Sufler: ") + haslo);
    EXPECT_FALSE(okna_[0].pierwszaLinia.empty());
    Zakoncz(f);
  }
}

// Key P and "[P] Podpory" are one command: the prompter of "Pokaż/Ikony
// podpór" once, the icons switched, and the switch written into the task
// (header byte 411) each time.
TEST_F(SuflerPolecen, KlawiszPPrzelaczaIkonyPodporIZapisujeJeWZadaniu) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonPomoc.Click();
  const bool przed = f.PokazIkonyPodpor.Checked();
  Klawisz(f, 'p');
  ASSERT_EQ(okna_.size(), 1u);
  EXPECT_EQ(okna_[0].tytul, "Sufler: Pokaż/Ikony podpór");
  EXPECT_NE(f.PokazIkonyPodpor.Checked(), przed);
  EXPECT_EQ(NaglowekZPliku().Bajt411, f.PokazIkonyPodpor.Checked() ? 1 : 0);
  f.PokazIkonyPodpor.Click();
  EXPECT_EQ(f.PokazIkonyPodpor.Checked(), przed);
  EXPECT_EQ(NaglowekZPliku().Bajt411, przed ? 1 : 0);
  Klawisz(f, 'P');
  EXPECT_NE(f.PokazIkonyPodpor.Checked(), przed);
  EXPECT_EQ(NaglowekZPliku().Bajt411, f.PokazIkonyPodpor.Checked() ? 1 : 0);
  EXPECT_EQ(okna_.size(), 1u) << "the keyword shows once in a run";
}

// The degrees-of-freedom dialog's "?" gives its advice under its own
// keyword, the one its prompter uses.
TEST_F(SuflerPolecen, PytajnikStopniSwobody) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  TFormOpisSym d(E(), 4, StopnieWezla{});
  d.SpeedButtonHelp.Click();
  ASSERT_EQ(okna_.size(), 1u);
  EXPECT_EQ(okna_[0].tytul, "Porada: Stopnie swobody");
  EXPECT_FALSE(okna_[0].pierwszaLinia.empty());
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// The start hint of a model family opens by itself with the start dialog of
// an empty task (the real Tobrin6 by script: a script line for a hint
// window fails when none is open, and a start dialog's line fails while one
// waits); "Nie pokazuj" in it records the family's setting named by the
// hint's keyword, and the next start shows none.
class PoradaStartowa : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    for (const auto& [rodzina, nazwa] : kPoradyStartowe)
      ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\" + rodzina, nazwa, false));
    for (const char* rodzina : {"BEAM", "PLANE"})
      ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\" + rodzina, "Miejsce", QD6_BIN_DIR));
    ASSERT_TRUE(fs::exists(fs::path(QD6_BIN_DIR) / PlikPorad));
  }
  // An empty task of the type, started and left with "Anuluj" of its start
  // dialog after the script's lines for the hint.
  int Start(int typ, const std::string& porada, const char* formularz) {
    TNaglowekZadania h{};
    h.TypModelu = static_cast<std::uint8_t>(typ);
    EXPECT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    return UruchomEdytor(porada + "click " + formularz + ".SpeedButtonAnuluj\n");
  }
};

TEST_F(PoradaStartowa, PokazujeSieSamaDoNiePokazuj) {
  struct WierszPoradyPolecen {
    int typ;
    const char* formularz;
    const char* rodzina;
    const char* ustawienie;
  };
  const WierszPoradyPolecen wiersze[] = {
      {3, "TFormStartBelki", "BEAM", "Belka"},
      {4, "TFormStartRamy", "BEAM", "Rama2D"},
      {1, "TFormStartRamy", "BEAM", "Krata2D"},
      {8, "TFormStartTarczy", "PLANE", "Tarcza"},
  };
  for (const WierszPoradyPolecen& w : wiersze) {
    SCOPED_TRACE(w.ustawienie);
    const std::string klucz = std::string(KluczBazowy) + "\\" + w.rodzina;
    ASSERT_EQ(Start(w.typ, "click TFormHelp.ButtonOk\n", w.formularz), 0)
        << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
    bool zapisane = true;
    CzytajFlageRejestru(klucz, w.ustawienie, zapisane);
    EXPECT_FALSE(zapisane);
    // Shown again at the next start; "Nie pokazuj" ticked this time.
    ASSERT_EQ(Start(w.typ, "set TFormHelp.CheckBoxNie 1\nclick TFormHelp.ButtonOk\n", w.formularz), 0)
        << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
    ASSERT_TRUE(CzytajFlageRejestru(klucz, w.ustawienie, zapisane));
    EXPECT_TRUE(zapisane) << "the setting named by the family's keyword";
    ASSERT_EQ(Start(w.typ, "", w.formularz), 0) << "no hint any more: " << wynikEdytora_.Bledy;
  }
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// Opened, the task's support type starts from the directions its model
// type holds by default: "Sztywne.." shows them ticked (plane frame X and
// Z, grillage Z, space frame X, Y and Z), the rotations unticked.
class StopnieSwobody : public TestOkna {};

TEST_F(StopnieSwobody, SztywnaPodporaZaczynaOdKierunkowTypuModelu) {
  struct WierszPoradyPolecen {
    int typ;
    std::array<bool, 6> zaznaczone;
  };
  const WierszPoradyPolecen wiersze[] = {
      {4, {true, false, true, false, false, false}},
      {5, {false, false, true, false, false, false}},
      {6, {true, true, true, false, false, false}},
  };
  for (const WierszPoradyPolecen& w : wiersze) {
    SCOPED_TRACE(w.typ);
    NowyStart();
    UstawZadanie(StanEdytora(), (folder_ / "Test").string());
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    TNaglowekZadania h = NaglowekZPliku();
    h.TypModelu = static_cast<std::uint8_t>(w.typ);
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    std::array<bool, 6> pokazane{};
    bool otwarty = false;
    ui::App().ModalHandler = [&](ui::Form& f) {
      if (auto* d = dynamic_cast<TFormSztywna*>(&f)) {
        otwarty = true;
        ui::CheckBox* p[6] = {&d->CheckBoxX, &d->CheckBoxY, &d->CheckBoxZ,
                              &d->CheckBoxXX, &d->CheckBoxYY, &d->CheckBoxZZ};
        for (int k = 0; k < 6; ++k) pokazane[k] = p[k]->Checked();
      }
      f.SetModalResult(ui::mrCancel);
    };
    {
      TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
      f.SetVisible(true);
      f.Podpory->Sztywne.Click();
    }
    ui::App().ModalHandler = nullptr;
    ASSERT_TRUE(otwarty);
    EXPECT_EQ(pokazane, w.zaznaczone);
  }
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// The real Tobrin6 by script, with the hint file of its program folder: "?"
// switches the prompter on; "Podpory" shows its prompter before its menu,
// "Sztywne.." the dialog's before the dialog; key P the prompter of the
// support icons, which go off, and the task keeps that (header byte 411).
TEST_F(SuflerPolecen, ProgramPokazujeHaslaPodporIKlawiszaP) {
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", QD6_BIN_DIR));
  ASSERT_EQ(UruchomEdytor("click TFormDane.SpeedButtonPomoc\n"
                          "click TFormDane.SpeedButtonPodp\n"
                          "click TFormHelp.ButtonOk\n"
                          "click TFormDane.Sztywne\n"
                          "click TFormHelp.ButtonOk\n"
                          "click TFormSztywna.SpeedButtonAnuluj\n"
                          "expect TFormDane.PokazIkonyPodpor 1\n"
                          "key TFormDane.ButtonZamknij p\n"
                          "click TFormHelp.ButtonOk\n"
                          "expect TFormDane.PokazIkonyPodpor 0\n"
                          "key TFormDane.ButtonZamknij p\n"
                          "expect TFormDane.PokazIkonyPodpor 1\n"
                          "key TFormDane.ButtonZamknij p\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_TRUE(wynikEdytora_.Niewykonane.empty()) << wynikEdytora_.Niewykonane;
  EXPECT_EQ(NaglowekZPliku().Bajt411, 0);
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// "Porady i opisy": the option keywords (with the search) and the start
// hints of the families; "Pokaż" shows the chosen text on request, and an
// option shown there comes back to the automatic prompter.
TEST_F(SuflerPolecen, OknoPoradIOpisowSzukaIPokazuje) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(f.PoradyiOpisy.Visible());
  std::vector<std::string> wybrane, porady;
  std::string ostatnia;  // the list's last option
  std::function<void(TFormSufler&)> dzialanie;
  ui::App().ModalHandler = [&, stary = ui::App().ModalHandler](ui::Form& g) {
    if (auto* d = dynamic_cast<TFormSufler*>(&g)) {
      porady = d->ListBoxPorady.Items().Items();
      dzialanie(*d);
      d->ButtonZamknij.Click();
      return;
    }
    stary(g);
  };
  auto szukaj = [&](TFormSufler& d, const std::string& tekst) {
    d.EditSzukaj.SetText(tekst);
    d.SpeedButtonSzukaj.Click();
    wybrane.push_back(d.ListBoxOpcje.Items()[d.ListBoxOpcje.ItemIndex()]);
  };
  dzialanie = [&](TFormSufler& d) {
    EXPECT_EQ(d.ListBoxOpcje.Items()[0], "Ogólne");
    ostatnia = d.ListBoxOpcje.Items()[d.ListBoxOpcje.Items().Count() - 1];
    szukaj(d, "ikony pod");  // any case, Polish letters included
    d.SpeedButtonPokazOpcje.Click();
    szukaj(d, "nic takiego");  // found nowhere: the last option
    szukaj(d, "osie");         // from the last: the search starts at the second
    d.ListBoxPorady.SetItemIndex(d.ListBoxPorady.Items().IndexOf("Tarcza"));
    d.SpeedButtonPokazPorade.Click();
  };
  f.PoradyiOpisy.Click();
  EXPECT_EQ(wybrane, (std::vector<std::string>{"Pokaż/Ikony podpór", ostatnia, "Osie"}));
  EXPECT_NE(ostatnia, "Osie");
  EXPECT_EQ(porady, (std::vector<std::string>{"Belka prosta", "Kratownica płaska", "Kratownica przestrzenna",
                                              "Rama płaska", "Ruszt", "Rama przestrzenna", "Tarcza", "Płyta",
                                              "Obiekt3D"}));
  ASSERT_EQ(okna_.size(), 2u);
  EXPECT_EQ(okna_[0].tytul, "Porada: Pokaż/Ikony podpór");
  EXPECT_EQ(okna_[1].tytul, "Porada: Tarcza");

  // With the prompter on: the window's own prompter; key P's prompter once,
  // and again after its option was shown in the window.
  f.SpeedButtonPomoc.Click();
  Klawisz(f, 'p');
  Klawisz(f, 'p');
  ASSERT_EQ(okna_.size(), 3u);
  EXPECT_EQ(okna_[2].tytul, "Sufler: Pokaż/Ikony podpór");
  dzialanie = [&](TFormSufler& d) {
    szukaj(d, "ikony pod");
    d.SpeedButtonPokazOpcje.Click();
  };
  f.PoradyiOpisy.Click();
  ASSERT_EQ(okna_.size(), 5u);
  EXPECT_EQ(okna_[3].tytul, "Sufler: Pokaż/Suflera");
  EXPECT_EQ(okna_[4].tytul, "Porada: Pokaż/Ikony podpór");
  Klawisz(f, 'p');
  ASSERT_EQ(okna_.size(), 6u);
  EXPECT_EQ(okna_[5].tytul, "Sufler: Pokaż/Ikony podpór");
}

// The geometry commands of the bars', nodes' and hinges' menus show their
// keyword's text first while "Pokazuj suflera" is ticked: the extension,
// the crossing bars, the node move, the hinge menu of a bar model, and the
// beam hinge given without its dialog outside the full option range.
TEST_F(SuflerPolecen, PoleceniaGeometriiNajpierwPokazujaSwojeHaslo) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  EdycjaOkna& ed = *f.EdycjaGeometrii;
  const auto zakoncz = [&f] { Zakoncz(f); };
  f.SpeedButtonPomoc.Click();
  Sufler(E(), "Wybór");
  struct Polecenie {
    const char* haslo;
    ui::Component* kontrolka;
    bool M;          // the full option range
    bool przeguby;   // an item of the hinge menu, which its button opens
  };
  const Polecenie polecenia[] = {
      {"Elementy/Przedłuż", &ed.PrzedluzB, true, false},
      {"Elementy/Połącz", &ed.Skrzyzowane, true, false},
      {"Węzły/Przesuń", &ed.PrzesunWez, true, false},
      {"Przeguby w Ramie", &f.SpeedButtonPrzeg, true, false},
      {"Przeguby/Belkowy", &ed.BelkowyPrg, false, true},
  };
  for (const Polecenie& p : polecenia) {
    SCOPED_TRACE(p.haslo);
    if (f.SpeedButtonMenu.Down() != p.M) f.SpeedButtonMenu.Click();
    zakoncz();
    if (p.przeguby) f.SpeedButtonPrzeg.Click();
    okna_.clear();
    ASSERT_TRUE(Kliknij(*p.kontrolka)) << "not offered";
    ASSERT_FALSE(okna_.empty()) << "no prompter";
    EXPECT_EQ(okna_.front().tytul, std::string("Sufler: ") + p.haslo);
    EXPECT_FALSE(okna_.front().pierwszaLinia.empty()) << "the hint file has a text for the keyword";
    zakoncz();
  }
}

// The dialogs of the node and hinge commands show their keyword's text as
// they open while "Pokazuj suflera" is ticked: the way of joining nodes and
// its list of nodes ("Pytaj o numer"), the rotation, the radius of "Razem
// węzły ", the hinge descriptions of the kinds a plane frame offers and the
// common freedoms of dependent nodes.
TEST_F(SuflerPolecen, OknaWezlowIPrzegubowPokazujaSwojeHasloPrzyOtwarciu) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  EdycjaOkna& ed = *f.EdycjaGeometrii;
  const auto zakoncz = [&f] { Zakoncz(f); };
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  zakoncz();
  f.SpeedButtonPomoc.Click();
  Sufler(E(), "Wybór");
  // The hints as before; the way of joining asks for the node's number,
  // every other dialog is cancelled.
  std::vector<std::string> dialogi;
  ui::App().ModalHandler = [this, &dialogi](ui::Form& d) {
    if (Podpowiedz(d)) return;
    dialogi.push_back(d.Name());
    if (auto* r = dynamic_cast<TFormRazemWez*>(&d)) {
      r->RadioButtonNumer.SetChecked(true);
      r->ButtonOK.Click();
      return;
    }
    d.SetModalResult(ui::mrCancel);
  };
  const auto hasla = [this] {
    std::vector<std::string> t;
    for (const Okno& o : okna_)
      if (o.tytul != "Sufler: Wybór") {
        t.push_back(o.tytul);
        EXPECT_FALSE(o.pierwszaLinia.empty()) << o.tytul << ": the hint file has a text for the keyword";
      }
    return t;
  };

  okna_.clear();
  // The feet of the columns, nodes 1 and 4, taken by one window (nodes of
  // one bar would not be joined).
  ASSERT_TRUE(Kliknij(ed.PolaczWez));
  const ui::TPoint a = StanEdytora().Widok.PunktyWezlow[0], b = StanEdytora().Widok.PunktyWezlow[3];
  f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, std::min(a.X, b.X) - 10, std::min(a.Y, b.Y) - 10);
  f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, std::max(a.X, b.X) + 10, std::max(a.Y, b.Y) + 10);
  EXPECT_EQ(dialogi, (std::vector<std::string>{"TFormRazemWez", "TFormNumWezla"}));
  EXPECT_EQ(hasla(), (std::vector<std::string>{"Sufler: Węzły/Połącz", "Sufler: Węzły/Wybierz numer"}));
  zakoncz();

  // The rotation about node 2 of node 3.
  okna_.clear();
  dialogi.clear();
  ASSERT_TRUE(Kliknij(ed.ObrocWez));
  for (int n : {2, 3}) {
    const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[n - 1];
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
  EXPECT_EQ(dialogi, (std::vector<std::string>{"TFormObrocWez"}));
  EXPECT_EQ(hasla(), (std::vector<std::string>{"Sufler: Węzły/Obracaj"}));
  zakoncz();

  okna_.clear();
  ASSERT_TRUE(Kliknij(ed.RazemWez));
  EXPECT_EQ(hasla(), (std::vector<std::string>{"Sufler: Węzły/Razem"}));
  zakoncz();

  struct Przegub {
    ui::MenuItem* polecenie;
    const char* haslo;
  };
  const Przegub przeguby[] = {
      {&ed.BelkowyPrg, "Sufler: Przeguby/Belkowy/Opis"},
      {&ed.DefiniowanyPrg, "Sufler: Przeguby/Definiowany"},
  };
  for (const Przegub& p : przeguby) {
    SCOPED_TRACE(p.haslo);
    f.SpeedButtonPrzeg.Click();
    dialogi.clear();
    okna_.clear();
    ASSERT_TRUE(Kliknij(*p.polecenie)) << "not offered";
    EXPECT_EQ(dialogi, (std::vector<std::string>{"TFormOpisPrg"}));
    const std::vector<std::string> t = hasla();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.back(), p.haslo);
    zakoncz();
  }

  // The dependent-node command's form of the hinge dialog has its own
  // keyword, shown once as it opens.
  f.SpeedButtonWiezy.Click();
  dialogi.clear();
  okna_.clear();
  ASSERT_TRUE(Kliknij(f.Podpory->Wiezy.WezlyZalezne)) << "not offered";
  EXPECT_EQ(dialogi, (std::vector<std::string>{"TFormOpisPrg"}));
  EXPECT_EQ(hasla(), (std::vector<std::string>{"Sufler: Węzły zależne"}));
  zakoncz();
}

}  // namespace
}  // namespace qd6::edytor::test
