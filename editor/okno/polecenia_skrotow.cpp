// The commands of the digit keys: command number n runs the menu command
// of that number (the list of "Klawisze skrótów"), each only when the
// model has what it works on. A command is the handler of its menu item,
// run whether or not the item's menu was opened; an item the window does
// not hold runs nothing.
#include <algorithm>
#include <initializer_list>
#include <vector>
#include <string>

#include "common/rekordy_podpor.h"
#include "editor/edytor.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "platform/pliki.h"
#include "ui/menu.h"

namespace qd6::edytor {

namespace {

// What a command needs of the model.
enum class Warunek {
  Zawsze,
  Prety,             // bars exist
  Plaskie,           // plane elements exist
  PowlokaZPlaskimi,  // a shell model with plane elements
  PretyWRamie,       // the model types the bars command draws in: 1, 5, 6, 10
  Przekroje,         // sections exist
  PlikTYG,
  PlikTYP,
  PlikTGR,
  PlikWIE,
  Schematy,          // load cases exist
  Plyta,             // a plate model
  Nic,               // the command does nothing
};

struct Polecenie {
  int numer;
  Warunek warunek;
  std::initializer_list<const char*> pozycje;  // menu items run in turn
};

// Numbers 22, 27, 64, 65, 66, 70 and 71 … 78 choose their items themselves.
constexpr Polecenie kPolecenia[] = {
    {1, Warunek::Zawsze, {"FormatPokaz"}},
    {2, Warunek::Zawsze, {"ZapiszSzkic"}},
    {3, Warunek::Zawsze, {"MasaiPole"}},
    {4, Warunek::Zawsze, {"DodajWym"}},
    {5, Warunek::Zawsze, {"Skurczone"}},
    {6, Warunek::Zawsze, {"UkladyBelek"}},
    {7, Warunek::Zawsze, {"UkladyPlyt"}},
    {8, Warunek::Zawsze, {"UkladyWezlowe"}},
    {9, Warunek::Zawsze, {"UkladyScian"}},
    {10, Warunek::Zawsze, {"PokazWezly"}},
    {11, Warunek::Zawsze, {"SrednicaIkony"}},
    {12, Warunek::Zawsze, {"NumeryWezlowPok"}},
    {13, Warunek::Zawsze, {"SzukajWezla"}},
    {14, Warunek::Zawsze, {"NumeryBelekPok"}},
    {15, Warunek::Zawsze, {"OpisBelki"}},
    {16, Warunek::Zawsze, {"NumeryPlaskichPok"}},
    {17, Warunek::Zawsze, {"OpisPlaskiego"}},
    {18, Warunek::Zawsze, {"GrupyElem"}},
    {19, Warunek::Zawsze, {"OpiszPoziomy"}},
    {20, Warunek::Zawsze, {"PrzesunWez"}},
    {21, Warunek::Zawsze, {"PolaczWez"}},
    {23, Warunek::Zawsze, {"ProstaWez"}},
    {24, Warunek::PretyWRamie, {"DodajPret"}},
    {25, Warunek::Prety, {"PodzielElem"}},
    {26, Warunek::Prety, {"PrzedluzB"}},
    {28, Warunek::Prety, {"UsunBelki"}},
    {29, Warunek::Prety, {"SkasujBelki"}},
    {30, Warunek::Prety, {"DlMinimalna"}},
    {31, Warunek::PowlokaZPlaskimi, {"DodajSciane"}},
    {32, Warunek::PowlokaZPlaskimi, {"DodajSlup"}},
    {33, Warunek::Plaskie, {"Rownoleglobok"}},
    {34, Warunek::Plaskie, {"dodajPlaski"}},
    {35, Warunek::Nic, {}},
    {36, Warunek::Plaskie, {"DodajLinie"}},
    {37, Warunek::Plaskie, {"DodajNaLuku"}},
    {38, Warunek::Plaskie, {"PodzielObszar"}},
    {39, Warunek::Plaskie, {"PodzielPasmo"}},
    {40, Warunek::Plaskie, {"PodzielNaTrojkaty"}},
    {41, Warunek::Plaskie, {"UsunPlaskie"}},
    {42, Warunek::Zawsze, {"SkasujBelki"}},
    {43, Warunek::PowlokaZPlaskimi, {"ZmianaStrony"}},
    {44, Warunek::PowlokaZPlaskimi, {"UstawStrone"}},
    {45, Warunek::PowlokaZPlaskimi, {"ObrotUkladuPlyty"}},
    {46, Warunek::Zawsze, {"ListaMat"}},
    {47, Warunek::Przekroje, {"PokazPrz"}},
    {48, Warunek::Przekroje, {"PelnyOdcPrz"}},
    {49, Warunek::Przekroje, {"OdczytPrz"}},
    {50, Warunek::Nic, {}},
    {51, Warunek::Przekroje, {"UstawOsiePrz"}},
    {52, Warunek::Plaskie, {"NowaGr"}},
    {53, Warunek::Plaskie, {"JednaGrub"}},
    {54, Warunek::Plaskie, {"OdczytGr"}},
    {55, Warunek::Zawsze, {"PokazPrzeguby"}},
    {56, Warunek::PlikTYG, {"OdczytPrg"}},
    {57, Warunek::PlikTYP, {"OdczytPodp"}},
    {58, Warunek::PlikTYP, {"OdczytSztywPodp"}},
    {59, Warunek::PlikTYP, {"OdczytPodpor"}},
    {60, Warunek::PlikTGR, {"OdczytPodloza"}},
    {61, Warunek::PlikWIE, {"PokazWiezy"}},
    {62, Warunek::PlikWIE, {"OdczytStopni"}},
    {63, Warunek::Schematy, {"ListaSumSil"}},
    {67, Warunek::Zawsze, {"CzytajWsp"}},
    {68, Warunek::Zawsze, {"ObrotOsi"}},
    {69, Warunek::Prety, {"Skrzyzowane"}},
    {70, Warunek::Zawsze, {}},
    {79, Warunek::Zawsze, {"TylkoBelki"}},
    {80, Warunek::Zawsze, {"TylkoPlyty"}},
    {81, Warunek::Plyta, {"Slupy"}},
    {82, Warunek::Plyta, {"Sciany"}},
    {83, Warunek::Zawsze, {"FragGrupyElem"}},
};

}  // namespace

ui::MenuItem* TFormDane::PozycjaPolecenia(const char* nazwa) const {
  return dynamic_cast<ui::MenuItem*>(FindComponent(nazwa));
}

void TFormDane::UruchomPozycje(const char* nazwa) {
  ui::MenuItem* m = PozycjaPolecenia(nazwa);
  if (m == nullptr || !m->OnClick) return;
  // The command of the item as its click runs it, ticking a check item
  // first; the menu it sits in need not have been opened.
  if (m->AutoCheck) m->SetChecked(m->RadioItem() || !m->Checked());
  m->OnClick(m);
}

void TFormDane::WartosciClick() {
  BezOpisu = !BezOpisu;
  e_.Rysunek.BezOpisu = BezOpisu;
  if (ObciazeniaStatyczne) {
    ObciazeniaStatyczne->WartosciCis.SetChecked(BezOpisu);
    ObciazeniaStatyczne->WartosciTer.SetChecked(BezOpisu);
  }
  if (PrzekrojeIGrubosci) PrzekrojeIGrubosci->WartosciG.SetChecked(BezOpisu);
  Przerysuj();
}

void TFormDane::WykonajPolecenie(int numer) {
  const TNaglowekZadania& h = e_.Naglowek();
  const PlikiZadania& p = e_.Pliki();
  const bool prety = h.LiczbaPretow > 0, plaskie = h.LiczbaPlaskich > 0;
  const bool obciazenia = PanelObc.Visible();
  const TSchematObciazen& s = e_.BiezacySchemat;
  auto widoczna = [this](const char* n) {
    const ui::MenuItem* m = PozycjaPolecenia(n);
    return m != nullptr && m->Visible();
  };
  switch (numer) {
    case 22: {
      // Every clean-up that applies, in this order.
      const std::pair<const char*, bool> porzadki[] = {
          {"UsunZbedneWez", widoczna("UsunZbedneWez")},
          {"UsunZbedneMat", widoczna("UsunZbedneMat")},
          {"UsunZbednePrz", e_.LiczbaPrzekrojow > 0 && widoczna("UsunZbednePrz")},
          {"UsunZbedneGr", plaskie && widoczna("UsunZbedneGr")},
          {"UsunZbednePrg", platform::FileExists(e_.zadanie.Sciezka("PRG"))},
          {"UsunZbednePdp", p.TYP.Istnieje()},
          {"UsunZbednePodloze", p.TGR.Istnieje()},
          {"UsunZbedneTypyLin", obciazenia && (s.LinioweNaPretach != 0 || s.LinioweNaKrawedziach != 0)},
          {"UsunZbedneCis", obciazenia && s.Ciagle != 0},
      };
      for (const auto& [n, tak] : porzadki)
        if (tak) UruchomPozycje(n);
      return;
    }
    case 70:
      WartosciClick();
      return;
    case 64:
      // The description of the open case, from its panel.
      if (obciazenia && PrzyciskiObciazen) PrzyciskiObciazen->LabelOpisObc();
      return;
    case 27:
      UruchomPozycje(TypModelu(h) == TypModeluZadania::Powloka ? "PowielPlaskie" : "PowielBelki");
      return;
    case 65:
    case 66: {
      if (!obciazenia) return;
      const bool odczyt = numer == 65;
      const std::pair<const char*, bool> rodzaje[] = {
          {odczyt ? "OdczytSilSku" : "SkalujSilyS", s.SilySkupione != 0},
          {odczyt ? "OdczytSilPol" : "", odczyt && (s.SilyPolowe != 0 || s.SilyRuchome != 0)},
          {odczyt ? "OdczytObcCis" : "SkalujCis", s.Ciagle != 0},
          {odczyt ? "OdczytTemperatur" : "SkalujT1", s.Temperatury != 0},
          {odczyt ? "OdczytSkurczu" : "SkalujSkurcz", s.SkurczPretow != 0 || s.SkurczPlaskich != 0},
          {odczyt ? "OdczytNaciagow" : "SkalujMont", s.Naciagi != 0},
          {odczyt ? "OdczytWartPrzem" : "SkalujPrzem", s.Przemieszczenia != 0},
      };
      for (const auto& [n, tak] : rodzaje)
        if (tak) UruchomPozycje(n);
      return;
    }
    case 71:
    case 72:
    case 73:
    case 74:
    case 75:
    case 76:
    case 77:
    case 78: {
      // The pick tools while a pick runs; without one only the window and
      // the plane of the fragment menu.
      if (TrybWyboru) {
        const char* narzedzia[] = {"OknoWybor",     "OdcinekWybor", "LamanaWybor", "LukWybor",
                                   "WielokatWybor", "PlaszczWybor", "FragWalec",   "FragStozek"};
        UruchomPozycje(narzedzia[numer - 71]);
      } else if (numer == 71) {
        UruchomPozycje("WyborObszaru");
      } else if (numer == 76) {
        UruchomPozycje("FragPlaszczyzna");
      }
      return;
    }
    default:
      break;
  }
  for (const Polecenie& c : kPolecenia) {
    if (c.numer != numer) continue;
    bool tak = true;
    switch (c.warunek) {
      case Warunek::Zawsze: break;
      case Warunek::Prety: tak = prety; break;
      case Warunek::Plaskie: tak = plaskie; break;
      case Warunek::PowlokaZPlaskimi: tak = TypModelu(h) == TypModeluZadania::Powloka && plaskie; break;
      case Warunek::PretyWRamie: {
        const TypModeluZadania t = TypModelu(h);
        tak = t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Ruszt || t == TypModeluZadania::Rama3D ||
              t == TypModeluZadania::Powloka;
        break;
      }
      case Warunek::Przekroje: tak = e_.LiczbaPrzekrojow > 0; break;
      case Warunek::PlikTYG: tak = p.TYG.Istnieje(); break;
      case Warunek::PlikTYP: tak = p.TYP.Istnieje(); break;
      case Warunek::PlikTGR: tak = p.TGR.Istnieje(); break;
      case Warunek::PlikWIE: tak = p.WIE.Istnieje(); break;
      case Warunek::Schematy: tak = h.LiczbaSchematow > 0; break;
      case Warunek::Plyta: tak = TypModelu(h) == TypModeluZadania::Plyta; break;
      case Warunek::Nic: tak = false; break;
    }
    if (!tak) return;
    for (const char* n : c.pozycje) UruchomPozycje(n);
    return;
  }
}

bool TFormDane::ZarysScianISlupowKlawiszem() {
  if (TypModelu(e_.Naglowek()) == TypModeluZadania::Plyta) return true;
  if (ZnakKlawisza != 'S' || !e_.Pliki().TYP.Istnieje()) return false;
  std::vector<TTypPodpory> typy;
  // The types a damaged file holds whole are looked at.
  static_cast<void>(e_.Pliki().TYP.CzytajWszystkie(typy));  // a damaged file gives its whole records
  return std::any_of(typy.begin(), typy.end(),
                     [](const TTypPodpory& t) { return SlupLubSciana(t.Rodzaj); });
}

}  // namespace qd6::edytor
