// The options of the surface result menus beside their presentations and
// components: "Tylko kierunek" and "Razem" of the principal values, the
// moment vectors "Wektor", the views' scale "Skala..", the numbers'
// multiplier "Mnożnik.." and the envelope's leading component "Wiodąca" of
// plate moments and surface stresses. Each item changes the state the
// surface services and painters read, then the values are made again where
// they depend on it and the picture is painted.
#include <string>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "common/rejestr.h"
#include "results/odswiezanie.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/warianty.h"
#include "results/warstwy_plaskie.h"

namespace qd6::wyniki {

namespace {

// The items of one layer's options: the switch of the principal values'
// options and the prompter keyword's layer name.
struct OpcjeWarstwy {
  MenuWarstwyPlaskiej* menu;
  const char* przyrostek;        // of the item names: "M", "T", "S", "E"
  const char* haslo;             // the layer's prompter keyword
  bool MenuPowierzchni::*stala;  // "Tylko kierunek"
  bool MenuPowierzchni::*razem;  // "Razem m1/m2" / "Razem Max/Min", or none
  const char* napisRazem;
};

}  // namespace

void PowierzchnieOkna::DodajOpcjeWarstw() {
  const OpcjeWarstwy opcje[] = {
      {&Mom, "M", "Momenty", &MenuPowierzchni::StalaDlM, &MenuPowierzchni::RazemM1M2, "Razem m1/m2"},
      {&Tar, "T", "Siły tarczowe", &MenuPowierzchni::StalaDlT, &MenuPowierzchni::RazemN1N2, "Razem Max/Min"},
      {&Sig, "S", "Naprężenia", &MenuPowierzchni::StalaDlS, &MenuPowierzchni::RazemS1S2, "Razem Max/Min"},
      {Eps.get(), "E", "Odkształcenia", &MenuPowierzchni::StalaDlE, nullptr, nullptr}};
  // The principal values' options only change how the strokes are drawn.
  for (const OpcjeWarstwy& o : opcje) {
    MenuWarstwyPlaskiej& m = *o.menu;
    ui::MenuItem* stala = m.Dodaj(nullptr, std::string("StalaDl") + o.przyrostek, "Tylko kierunek");
    const auto pole = o.stala;
    stala->OnClick = [this, &m, pole](ui::Component*) {
      bool& b = w_.Plaskie.Menu.*pole;
      b = !b;
      ZaznaczMenu(m);
      Okno.PaintBoxSzkicPaint();
    };
    if (!o.razem) continue;
    const std::string nazwa = o.przyrostek == std::string("M") ? "RazemM1M2"
                              : o.przyrostek == std::string("T") ? "RazemN1N2"
                                                                 : "RazemS1S2";
    const auto razem = o.razem;
    m.Dodaj(nullptr, nazwa, o.napisRazem)->OnClick = [this, &m, razem](ui::Component*) {
      bool& b = w_.Plaskie.Menu.*razem;
      b = !b;
      ZaznaczMenu(m);
      Okno.PaintBoxSzkicPaint();
    };
  }

  // "Wektor": moment vectors instead of the moments about the axes; the
  // choice is kept in the settings of the model family and read back when
  // the layer is entered.
  Mom.Dodaj(nullptr, "WektorMom", "Wektor")->OnClick = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Momenty/Wektor");
    bool& v = w_.Plaskie.Menu.WektorMom;
    v = !v;
    static_cast<void>(ZapiszFlageRejestru(Okno.KluczRodziny + "\\RESULTS", "Moment", v));  // a setting: a failed write keeps the stored one
    ZaznaczMenu(Mom);
    Przelicz(true);
  };

  // "Skala.." of the views and "Mnożnik.." of the numbers in the moment,
  // membrane-force, transverse-force and stress menus.
  const struct {
    MenuWarstwyPlaskiej* menu;
    const char* skala;
    const char* mnoznik;
    const char* haslo;
  } dialogi[] = {{&Mom, "SkalaMom", "MnoznikMom", "Momenty"},
                 {&Tar, "SkalaTar", "MnoznikTar", "Siły tarczowe"},
                 {&Tnace, "SkalaT", "MnoznikT", "Siły poprzeczne"},
                 {&Sig, "SkalaSig", "MnoznikSig", "Naprężenia"}};
  for (const auto& d : dialogi) {
    const std::string haslo = d.haslo;
    d.menu->Dodaj(nullptr, d.skala, "Skala..")->OnClick = [this, haslo](ui::Component*) {
      if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, haslo + "/Skala");
      Okno.UstawSkaleRzednych(w_.Rysunek.SkalaWidokow);
    };
    d.menu->Dodaj(nullptr, d.mnoznik, "Mnożnik..")->OnClick = [this, haslo](ui::Component*) {
      if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, haslo + "/Mnożnik");
      // The dialog reads "Skala" while the moment or stress views are shown.
      const MenuPowierzchni& m = w_.Plaskie.Menu;
      const bool widoki = (w_.Warstwa.MomentyPlyt && m.Momenty == Prezentacja::Widoki) ||
                          (w_.Warstwa.NaprezeniaPowierzchni && m.Naprezenia == Prezentacja::Widoki);
      Okno.UstawMnoznikSkali(widoki);
      Okno.PaintBoxSzkicPaint();
      Okno.OpiszWariant();
    };
  }
  // "Przedział.." of the stress map and its numbers.
  Sig.Dodaj(nullptr, "PrzedzialSigP", "Przedział..")->OnClick = [this](ui::Component*) { PrzedzialMapy(); };

  // "Wiodąca" of the moment and stress envelopes: the leading component is
  // kept in the task header; the envelope is made again with it.
  const struct {
    MenuWarstwyPlaskiej* menu;
    const char* nazwa;
    const char* haslo;
    int bajt;
    std::vector<OpisPozycji> pozycje;
  } wiodace[] = {{&Mom, "WgCzegoMom", "Momenty/Obwiednia/Wiodąca", OgWiodacaMomentow,
                  {{"OsobnoMom", "Osobno", 0},
                   {"WgmX", "wg mX", 1},
                   {"WgmY", "wg mY", 2},
                   {"WgmS", "wg mS", 3},
                   {"wgnxMom", "wg nx`", 4},
                   {"wgnyMom", "wg ny`", 5},
                   {"wgnxyMom", "wg nx`y`", 6}}},
                 {&Tar, "WgCzegoTar", "", OgWiodacaSilTarczowych,
                  {{"OsobnoTar", "Osobno", 0},
                   {"wgnxTar", "wg nx", 1},
                   {"wgnyTar", "wg ny", 2},
                   {"wgnxyTar", "wg nxy", 4},
                   {"wgmxTar", "wg mx`", 5},
                   {"wgmyTar", "wg my`", 6},
                   {"wgmxyTar", "wg mx`y`", 7}}},
                 {&Sig, "WgCzegoSig", "Naprężenia/Obwiednia/Wiodąca", OgWiodacaNaprezen,
                  {{"OsobnoSig", "Osobno", 0},
                   {"WgSigmaX", "Wg sigma X", 1},
                   {"WgSigmaY", "Wg sigma Y", 2},
                   {"WgSigmaZ", "Wg sigma Z", 3},
                   {"WgTauXY", "Wg tau XY", 4}}}};
  for (const auto& d : wiodace) {
    MenuWarstwyPlaskiej& m = *d.menu;
    ui::MenuItem* s = m.Dodaj(nullptr, d.nazwa, "Wiodąca");
    for (const OpisPozycji& o : d.pozycje) {
      const int kod = o.kod, bajt = d.bajt;
      const std::string haslo = d.haslo;
      m.Dodaj(s, o.nazwa, o.napis, 6)->OnClick = [this, &m, kod, bajt, haslo](ui::Component*) {
        WiodacaClick(m, bajt, kod, haslo);
      };
    }
  }
}

void PowierzchnieOkna::WiodacaClick(MenuWarstwyPlaskiej& m, int bajt, int kod, const std::string& haslo) {
  Wyniki& w = w_;
  // The keyword is shown whether or not the prompter is on; the membrane
  // items have none.
  if (!haslo.empty()) PokazOpisHasla(w_.Sufler, 1, haslo);
  BajtNaglowka(w.NaglowekZadania, bajt) = static_cast<std::uint8_t>(kod);
  // Each component enveloped separately has no principal values: a
  // principal component gives way to the first one about an axis.
  MenuPowierzchni& p = w.Plaskie.Menu;
  if (kod == 0 && &m == &Mom && p.SkladowaMomentu != 1 && p.SkladowaMomentu != 2 && p.SkladowaMomentu != 3)
    p.SkladowaMomentu = 1;
  if (kod == 0 && &m == &Sig && p.SkladowaNaprezen != 1 && p.SkladowaNaprezen != 2 && p.SkladowaNaprezen != 4)
    p.SkladowaNaprezen = 1;
  if (kod == 0 && &m == &Tar && p.SkladowaTarczowa != 1 && p.SkladowaTarczowa != 2 && p.SkladowaTarczowa != 4)
    p.SkladowaTarczowa = 1;
  if (kod == 0 && PrezentacjaWarstwy(WarstwaMenu(m)) == Prezentacja::Glowne)
    PrezentacjaWarstwy(WarstwaMenu(m)) = Prezentacja::Mapy;
  // From a variant back to the envelope, which is made again with the new
  // leading component (and the header written).
  w.BiezacyWariant = 1;
  UzupelnijMnoznikiEN(w);
  OdswiezWarstwePlaska(w);
  ZaznaczMenu(m);
  if (&m == &Sig && kod == 0) PanelWiodaca->SetVisible(false);
  Okno.PaintBoxSzkicPaint();
  Okno.OpiszWariant();
}

void PowierzchnieOkna::UstawOpcjeWarstwy(MenuWarstwyPlaskiej& m) {
  Wyniki& w = w_;
  const MenuPowierzchni& p = w.Plaskie.Menu;
  const WarstwaRysunku k = WarstwaMenu(m);
  const Prezentacja pr = PrezentacjaWarstwy(k);
  const bool pelne = Okno.SpeedButtonMenu.Down();
  const bool glowne = pr == Prezentacja::Glowne;
  const std::uint8_t* s = SkladowaWarstwy(k);
  const bool glownaSkladowa = s && (*s == 5 || *s == 6);
  auto ustaw = [&m](const char* nazwa, bool widoczna, bool zaznaczona) {
    if (ui::MenuItem* x = m.Pozycja(nazwa)) {
      x->SetVisible(widoczna);
      x->SetChecked(zaznaczona);
    }
  };
  ustaw("StalaDlM", glowne, p.StalaDlM);
  ustaw("StalaDlT", glowne, p.StalaDlT);
  ustaw("StalaDlS", glowne, p.StalaDlS);
  ustaw("StalaDlE", glowne, p.StalaDlE);
  ustaw("RazemM1M2", glowne && glownaSkladowa, p.RazemM1M2);
  ustaw("RazemN1N2", glowne && glownaSkladowa, p.RazemN1N2);
  ustaw("RazemS1S2", glowne && glownaSkladowa, p.RazemS1S2);
  ustaw("WektorMom", pelne, p.WektorMom);
  for (const char* n : {"SkalaMom", "SkalaTar", "SkalaT", "SkalaSig"}) ustaw(n, pelne && pr == Prezentacja::Widoki, false);
  for (const char* n : {"MnoznikMom", "MnoznikTar", "MnoznikT", "MnoznikSig"})
    ustaw(n, pelne && pr == Prezentacja::Liczby, false);
  ustaw("PrzedzialSigP", pelne && (pr == Prezentacja::Mapy || pr == Prezentacja::Liczby), false);
  const bool obwiednia = w.BiezacyWariant <= 0;
  ustaw("WgCzegoMom", obwiednia && pelne, false);
  ustaw("WgCzegoTar", obwiednia && pelne, false);
  ustaw("WgCzegoSig", obwiednia && pelne, false);
  const int wm = BajtNaglowka(w.NaglowekZadania, OgWiodacaMomentow);
  const int wt = BajtNaglowka(w.NaglowekZadania, OgWiodacaSilTarczowych);
  const int ws = BajtNaglowka(w.NaglowekZadania, OgWiodacaNaprezen);
  // A shell's items name its local axes (the accent after each axis
  // letter) and offer the components of the other quantity to lead.
  const bool powloka = w.TypModelu() == TypModeluZadania::Powloka;
  int i = 0;
  for (const char* n : {"OsobnoMom", "WgmX", "WgmY", "WgmS", "wgnxMom", "wgnyMom", "wgnxyMom"})
    ustaw(n, i < 4 || powloka, wm == i), ++i;
  const std::pair<const char*, int> tarczowe[] = {{"OsobnoTar", 0}, {"wgnxTar", 1}, {"wgnyTar", 2}, {"wgnxyTar", 4},
                                                  {"wgmxTar", 5},   {"wgmyTar", 6}, {"wgmxyTar", 7}};
  for (const auto& [n, kod] : tarczowe) ustaw(n, kod < 5 || powloka, wt == kod);
  const std::pair<const char*, const char*> napisy[] = {
      {"WgmX", powloka ? "wg mx`" : "wg mX"},     {"WgmY", powloka ? "wg my`" : "wg mY"},
      {"wgnxTar", powloka ? "wg nx`" : "wg nx"},  {"wgnyTar", powloka ? "wg ny`" : "wg ny"},
      {"wgnxyTar", powloka ? "wg nx`y`" : "wg nxy"}, {"momX", powloka ? "mx`" : "mX"},
      {"momY", powloka ? "my`" : "mY"},           {"qXT", powloka ? "qx`" : "qX"},
      {"qYT", powloka ? "qy`" : "qY"},            {"nxTar", powloka ? "nx`" : "nx"},
      {"nyTar", powloka ? "ny`" : "ny"},          {"nxyTar", powloka ? "nx`y`" : "nxy"}};
  for (const auto& [n, napis] : napisy)
    if (ui::MenuItem* x = m.Pozycja(n)) x->SetCaption(napis);
  i = 0;
  for (const char* n : {"OsobnoSig", "WgSigmaX", "WgSigmaY", "WgSigmaZ", "WgTauXY"}) ustaw(n, true, ws == i++);
  // Sigma Z leads only where the model has it.
  if (ui::MenuItem* x = m.Pozycja("WgSigmaZ")) x->SetVisible(w.TypModelu() == TypModeluZadania::OsiowaSymetria);
}

}  // namespace qd6::wyniki
