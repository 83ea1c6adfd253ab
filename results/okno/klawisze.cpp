// The keyboard of the results window: one key-press handler, on the
// "Zamknij" button, to which every dialog of the program passes the keys of
// its OK button; and the Shift key showing the wheel's zoom step.
#include <cctype>
#include <cstddef>

#include "common/typ_modelu.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/menu_ikon_okna.h"
#include "results/okno/menu_pokazu_okna.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/menu_rozne_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/grunt/fundamenty_okna.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/grunt/podloze_okna.h"
#include "results/okno/zelbet/rysy_okna.h"
#include "results/okno/wymiarowanie/wymiarowanie_okna.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/wydruk.h"
#include "results/widok.h"

namespace qd6::wyniki {

namespace {

constexpr ui::KeyChar Ctrl(char litera) { return static_cast<ui::KeyChar>(litera - 'A' + 1); }

}  // namespace

void TFormWyniki::FormKeyDown(ui::Word, ui::ShiftState shift) {
  if ((shift & (ui::ssShift | ui::ssAlt | ui::ssCtrl | ui::ssLeft | ui::ssRight | ui::ssMiddle)) != ui::ssShift)
    return;
  // The stored step, also when the wheel would use its default for 0.
  StatusBar1.Panels[5].Text = FormatujWartosc(w_.Liczby, 2, 4, 1, w_.NaglowekZadania.SkokRolki / 100.0);
}

void TFormWyniki::ButtonZamknijKeyPress(ui::KeyChar& klawisz) {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  TNaglowekZadania& h = w.NaglowekZadania;
  const ui::KeyChar k = klawisz < 128 ? static_cast<ui::KeyChar>(std::toupper(static_cast<int>(klawisz))) : klawisz;
  const bool odczyty = !r.MiejscaOdczytu.empty();
  // The axes of supports, of the RC and crack layers and of the picks of
  // critical-force places and of steel and timber members take + and -.
  const bool osie = w.Warstwa.Reakcje || w.Warstwa.Zbrojenie || w.Warstwa.Rysy ||
                    MenuWym.Wybor == WyborWymiarowania::SilaKrytyczna ||
                    MenuWym.Wybor == WyborWymiarowania::ElementStali ||
                    MenuWym.Wybor == WyborWymiarowania::ElementDrewna;
  // The digit keys: the command of the digit's byte, none for 0.
  if (const int cyfra = IndeksCyfry(static_cast<char>(k)); cyfra >= 0 && KlawiszeCyfrowe.Polecenia[cyfra] != 0)
    WykonajPolecenieKlawisza(KlawiszeCyfrowe.Polecenia[cyfra]);
  switch (k) {
    case '?':
      if (!OknoSkrotowOtwarte) PokazKlawiszeSkrotow();
      break;
    case '+':
    case '-': {
      if (odczyty) {
        if (k == '+') MenuIkon->CzcionkaPlusClick();
        else MenuIkon->CzcionkaMinusClick();
        break;
      }
      int& czynnik = osie ? r.WielkoscOsi : r.SkalaSymboli;
      czynnik = std::max(1, czynnik + (k == '+' ? 1 : -1));
      PaintBoxSzkicPaint();
      break;
    }
    case '*':
    case '/': {
      const double czynnik = k == '*' ? 2.0 : 0.5;
      if (w.Warstwa.ModelUgiety) {
        MenuUgiec->UstawPowiekszenieUgiec(r.SkalaUgiec * czynnik);
        break;
      }
      r.SkalaWidokow *= czynnik;
      PaintBoxSzkicPaint();
      break;
    }
    case 'A':
      if (w.Plik("CAD", 1).Istnieje()) PodkladCAD.Click();
      break;
    case Ctrl('A'):
      if (w.Plik("CAD", 1).Istnieje()) {
        r.Pokaz.GrubaLiniaCAD = !r.Pokaz.GrubaLiniaCAD;
        if (r.Pokaz.PodkladCAD) PaintBoxSzkicPaint();
      }
      break;
    case Ctrl('B'):
      // A shell with its edges shown asks first how its folds are drawn.
      if (w.TypModelu() == TypModeluZadania::Powloka && PokazBrzegi.Checked() && !r.Pokaz.BezOknaNarozy &&
          !OknoBrzeguOtwarte)
        PokazOknoBrzegu();
      [[fallthrough]];
    case 'B':
      PokazBrzegi.Click();
      break;
    case 'C':
      // The whole model again while a fragment is shown.
      if (Fragmenty && r.StanFragmentu != 0) Fragmenty->CalyModelFrag.Click();
      break;
    case Ctrl('C'):
      // The removed elements of the shown fragment.
      if (Fragmenty && r.StanFragmentu != 0) Fragmenty->PokazUsunFragClick();
      break;
    case 'D':
      OdchylkaPokaz.Click();
      break;
    case 'F':
      FormatPokazClick();
      break;
    case 'E':
      UsunWszystkieOdczyty(w, {MenuWym.PokazOdczytKlasy.Checked(), MenuWym.PokazOdczytyDr.Checked()});
      PaintBoxSzkicPaint();
      break;
    case Ctrl('F'):
      PrzelaczKropke();
      break;
    case 'G':
      PokazGrubosci.Click();
      break;
    case Ctrl('G'):
      MenuPokazu->PokazOdcGrubClick();
      break;
    case 'H':
      PokazSuflera.Click();
      break;
    case Ctrl('I'):  // also Tab
      ZmienKolorPodkladu();
      break;
    case Ctrl('M'):  // also Enter
      r.PolozeniePlakietek = r.PolozeniePlakietek + 1 > 3 ? 0 : r.PolozeniePlakietek + 1;
      PaintBoxSzkicPaint();
      break;
    case 'I':
      RozmiarIkon.Click();
      break;
    case 'J':
      if (Fragmenty) Fragmenty->GrupyElemClick();
      break;
    case Ctrl('J'):
      if (Fragmenty) Fragmenty->NastepnaGrupaFragmentu();
      break;
    case 'K':
      StronyElem.Click();
      break;
    case 'L':
    case Ctrl('L'):
      MenuPokazu->OdleglosciClick();
      MenuPokazu->ZnacznikOdleglosci_ = k == Ctrl('L');
      break;
    case 'O':
      if (w.Plik("OSP", 1).Istnieje() && h.RzutPlaski == 0)
        NapisNaRysunku("Pokaż model w rzucie", ui::clPurple, r.WysokoscRysunku / 2);
      else if (w.Plik("OSP", 1).Istnieje())
        MenuPokazu->PokazOsieClick();
      break;
    case Ctrl('N'):
      // The next beam of the plate as the fragment.
      if (Fragmenty) {
        ++Fragmenty->BelkaFragmentu;
        Fragmenty->NastepnaBelkaFragmentu();
      }
      break;
    case Ctrl('O'):
      if (Fragmenty) Fragmenty->OsieiPoziomyClick();
      break;
    case 'P':
      PokazIkonyPodpor.Click();
      break;
    case Ctrl('P'):
      if (Fragmenty) Fragmenty->ZmienFragmentPodpor();
      break;
    case 'Q':
      UstawSkokRolki();
      break;
    case Ctrl('Q'):
      h.SkokRolki = h.SkokRolki + 20 > 200 ? 110 : h.SkokRolki + 20;
      UstawSkokRolki();
      break;
    case 'R':
      DrukujRysunek(w);
      break;
    case Ctrl('R'):
      PokazOknoOpisuRysunku();
      break;
    case 'S':
      PokazSlupy.Click();
      break;
    case Ctrl('S'):
      // The copy of the task, and nothing more for this key.
      MenuRozne->ZapiszKopieClick();
      return;
    case 'T':
      Fundamenty->PokazDnoClick();
      break;
    case Ctrl('T'):
      Fundamenty->FundamentClick();
      break;
    case 'M':
      MiejscaMaxPok.Click();
      break;
    case Ctrl('D'):
      ZmienFormePokazu();
      break;
    case Ctrl('E'):
      PrzelaczPokazOdczytow();
      break;
    case Ctrl('K'):
      // A shell's surface stresses on the next face: plus, middle, minus.
      if (Powierzchnie && h.TypModelu == TypModeluZadania::Powloka) {
        const StronaPowloki st = w.Plaskie.Menu.Strona;
        const char* nastepna = st == StronaPowloki::Plus ? "Zero" : st == StronaPowloki::Srodek ? "Minus" : "Plus";
        if (ui::MenuItem* m = Powierzchnie->Sig.Pozycja(nastepna)) m->Click();
      }
      break;
    case 'N': {
      // The mesh outline of the RC layer while a fragment is shown (when
      // its menu offers the item); else a shell's fragment shows its bars
      // or its plane elements alone.
      ui::MenuItem* zarys = Powierzchnie && Powierzchnie->Zelbet ? Powierzchnie->Zelbet->Pozycja("SiatkaZarys") : nullptr;
      if (zarys && w.Warstwa.Zbrojenie && r.StanFragmentu != 0) {
        zarys->Click();
      } else if (Fragmenty && h.TypModelu == TypModeluZadania::Powloka && r.StanFragmentu != 0) {
        (Fragmenty->TylkoBelki.Checked() ? Fragmenty->TylkoPlaskie : Fragmenty->TylkoBelki).Click();
      }
      break;
    }
    case 'U':
      // The read-out whose label is being dragged is removed with it.
      if (r.PrzesuwanaEtykieta) {
        r.PrzesuwanaEtykieta = false;
        const std::size_t n = r.ChwyconaEtykieta.Miejsce;
        if (n < r.MiejscaOdczytu.size()) r.MiejscaOdczytu.erase(r.MiejscaOdczytu.begin() + static_cast<std::ptrdiff_t>(n));
        PaintBoxSzkicPaint();
      }
      break;
    case Ctrl('U'):
      w.Warstwa.ModelUgiety = !w.Warstwa.ModelUgiety;
      PaintBoxSzkicPaint();
      break;
    case 'W':
      Warianty->UpDownNrWarClick(ui::btNext);
      break;
    case Ctrl('W'):
      w.DefiniowanyWariant = w.LiczbaWariantow() + 1;
      Warianty->DefiniujWariantDodany();
      break;
    case 'X':
      MenuWidoku->PowiekszenieJedenDoJeden();
      break;
    case Ctrl('X'):
      MenuWidoku->PowiekszWSrodku();
      break;
    case 'Y':
    {
      // The item's own command, its prompter entry with it.
      ui::MenuItem& m = w.BiezacyWariant == 0 ? (Warianty->CharakterObw.Checked() ? Warianty->ObliczenObw : Warianty->CharakterObw)
                                               : (Warianty->ObliczenWar.Checked() ? Warianty->CharakterWar : Warianty->ObliczenWar);
      HasloPozycjiWariantu(m);
      ZmienRodzajWartosci(m);
      break;
    }
    case Ctrl('Y'):
      CiezarSlupow.Click();
      break;
    case 'Z':
      MenuWidoku->ZoomOknemClick();
      break;
    case Ctrl('Z'):
      MenuWidoku->ZoomKlikiemClick();
      break;
    case 'V':
    case Ctrl('V'):
      KlawiszOsi(k != 'V');
      break;
    case 27:
      ButtonZamknijClick();
      break;
    default:
      break;
  }
}

// The next presentation of the shown result, as its menu item would
// choose it: of a surface result map, isolines, views, numbers and the map
// again (the subgrade reactions of plates and shells alike); of the
// deflections, where their component is one shown as a surface, view, map,
// isolines and the view again; of the reactions vectors, numbers and the
// vectors again.
void TFormWyniki::ZmienFormePokazu() {
  Wyniki& w = w_;
  const TWarstwaWynikow& t = w.Warstwa;
  if (t.Ugiecia) {
    const TypModeluZadania typ = w.TypModelu();
    const bool x = MenuUgiec->XUg.Checked(), y = MenuUgiec->YUg.Checked(), z = MenuUgiec->ZUg.Checked();
    const bool powierzchnia = typ == TypModeluZadania::Plyta ||
                              ((typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Tarcza) && (x || y)) ||
                              (typ == TypModeluZadania::Powloka && (x || y || z));
    if (!powierzchnia) return;
    ui::MenuItem& nastepna = MenuUgiec->MapaUgiec.Checked() ? MenuUgiec->WarstwiceUgiec : MenuUgiec->WarstwiceUgiec.Checked() ? MenuUgiec->WidokUgiec : MenuUgiec->MapaUgiec;
    nastepna.Click();
    return;
  }
  if (t.Reakcje) {
    // The numbers beside the supports switched on, or off again for the
    // vectors alone.
    LiczbyRea.Click();
    if (!LiczbyRea.Checked())
      if (ui::MenuItem* wektory = PopupMenuReakcje.Find("WektoryRea")) wektory->Click();
    return;
  }
  if (!Powierzchnie) return;
  MenuPowierzchni& m = w.Plaskie.Menu;
  const TypModeluZadania typ = w.TypModelu();
  const bool podlozePlaskie =
      t.Podloze && Podloze && (typ == TypModeluZadania::Plyta || (typ == TypModeluZadania::Powloka && !m.TylkoBelki));
  // The strains are shown over the stress layer: they come first.
  const struct {
    bool pokazana;
    MenuWarstwyPlaskiej* menu;
    Prezentacja pr;
  } warstwy[] = {{t.Odksztalcenia, Powierzchnie->Eps.get(), m.Odksztalcenia},
                 {t.MomentyPlyt, &Powierzchnie->Mom, m.Momenty},
                 {t.SilyTarczowe, &Powierzchnie->Tar, m.Tarczowe},
                 {t.SilyPoprzeczne, &Powierzchnie->Tnace, m.Poprzeczne},
                 {t.NaprezeniaPowierzchni, &Powierzchnie->Sig, m.Naprezenia},
                 {podlozePlaskie, podlozePlaskie ? &Podloze->Odp : nullptr, m.Odpory}};
  auto po = [](Prezentacja p) {
    return p == Prezentacja::Mapy       ? Prezentacja::Izolinie
           : p == Prezentacja::Izolinie ? Prezentacja::Widoki
           : p == Prezentacja::Widoki   ? Prezentacja::Liczby
                                        : Prezentacja::Mapy;
  };
  for (const auto& x : warstwy) {
    if (!x.pokazana || !x.menu) continue;
    // A presentation the menu does not offer now is passed over.
    Prezentacja nastepna = x.pr;
    for (int krok = 0; krok < 4; ++krok) {
      nastepna = po(nastepna);
      for (auto& [pozycja, pr] : x.menu->Prezentacje)
        if (pr == nastepna && pozycja->Visible()) {
          pozycja->Click();
          return;
        }
    }
    return;
  }
}

// "Pokaż odczyty" of the shown result kind toggled, as its menu item
// toggles it.
void TFormWyniki::PrzelaczPokazOdczytow() {
  Wyniki& w = w_;
  const TWarstwaWynikow& t = w.Warstwa;
  auto plaska = [this](MenuWarstwyPlaskiej* m, const char* nazwa) -> ui::MenuItem* {
    return Powierzchnie && m ? m->Pozycja(nazwa) : nullptr;
  };
  // The strains are shown over the stress layer: they come first.
  const struct {
    bool pokazana;
    ui::MenuItem* pozycja;
  } warstwy[] = {
      {t.Odksztalcenia, plaska(Powierzchnie ? Powierzchnie->Eps.get() : nullptr, "PokazOdczytyEps")},
      {t.MomentyPlyt, plaska(Powierzchnie ? &Powierzchnie->Mom : nullptr, "PokazOdczytyMom")},
      {t.SilyTarczowe, plaska(Powierzchnie ? &Powierzchnie->Tar : nullptr, "PokazOdczytyTar")},
      {t.SilyPoprzeczne, plaska(Powierzchnie ? &Powierzchnie->Tnace : nullptr, "PokazOdczytyT")},
      {t.NaprezeniaPowierzchni, plaska(Powierzchnie ? &Powierzchnie->Sig : nullptr, "PokazOdczytySig")},
      {t.Podloze, Podloze ? Podloze->Odp.Pozycja("PokazOdczytyOdp") : nullptr},
      {t.Reakcje, &PokazOdczytyRea},
      {t.SilyPretow, &Prety->PokazOdczytySW},
      {t.NaprezeniaPretow, &Prety->PokazOdczytySB},
      {t.Ugiecia, &MenuUgiec->PokazOdczytyUg},
      {t.Zbrojenie, Powierzchnie && Powierzchnie->Zelbet ? Powierzchnie->Zelbet->Pozycja("PokazOdczytyZelb") : nullptr},
      {t.Rysy, Powierzchnie && Powierzchnie->Rysy ? Powierzchnie->Rysy->Pozycja("PokazOdczytyRys") : nullptr},
      // Of steel the capacity read-outs, of timber the data read-outs.
      {t.KlasyStali, &MenuWym.PokazOdczytSt},
      {t.Drewno, &MenuWym.PokazOdczytyDr},
  };
  // The item is offered only once there are read-outs; the key toggles it
  // all the same, through its own handler.
  for (const auto& x : warstwy)
    if (x.pokazana && x.pozycja) {
      if (x.pozycja->OnClick) x.pozycja->OnClick(x.pozycja);
      return;
    }
}

void TFormWyniki::PrzelaczKropke() {
  w_.Liczby.KropkaDziesietna = !w_.Liczby.KropkaDziesietna;
  const bool kropka = w_.Liczby.KropkaDziesietna;
  static_cast<void>(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "Kropka", kropka));  // a setting: a failed write keeps the stored one
  NapisNaRysunku(kropka ? "  Kropka jako znak dziesiętny   " : " Przecinek jako znak dziesiętny ", ui::clPurple,
                 w_.Rysunek.WysokoscRysunku / 2);
}

void TFormWyniki::ZmienKolorPodkladu() {
  TNaglowekZadania& h = w_.NaglowekZadania;
  const TStanRysunku& r = w_.Rysunek;
  auto dalej = [](std::uint8_t& b) { b = b >= 9 ? 3 : b + 1; };
  if (r.WyborWezla) dalej(h.IkonyWezlow);
  if (!r.IkonyPretow.empty() || !r.IkonyPlaskich.empty()) dalej(h.IkonyElementow);
  if (TypModelu(h) == TypModeluZadania::Plyta && h.RzutPlaski != 0 && h.Bajt411 != 0) dalej(h.IkonyPodpor);
  if (h.PokazPrzeguby != 0) dalej(h.IkonyPrzegubow);
  PaintBoxSzkicPaint();
}

}  // namespace qd6::wyniki
