// The line-load menu as it opens: the items the model type, the open case,
// the task's types and "M" offer (only the viewing ones while loads are
// only shown), the submenus of types and the "Liniowe" choice list; and
// laying a type that exists from the submenu or the list.
#include <string>
#include <vector>

#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/odczyty_liniowych.h"
#include "editor/obciazenia/opisy_liniowych.h"
#include "editor/obciazenia/typy_linii.h"
#include "editor/obciazenia/zmiany_typow.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/okno/obciazenia/okno_obciazen.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/szkic.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace ob = obciazenia;

namespace {

// The "Liniowe" list's entry of a type: "n." and its description, the text
// up to its first blank replaced by the abbreviation of the kind word the
// description holds.
std::string WpisListyLinii(std::size_t n, const std::string& opis) {
  const std::string t = std::to_string(n) + "." + opis;
  static const std::pair<const char*, const char*> skroty[] = {
      {"Ciężar", "C."}, {"Śnieg", "Ś."}, {"Lód", "L."}, {"Wiatr", "W."}, {"Liniowe", ""}};
  for (const auto& [slowo, skrot] : skroty) {
    if (opis.find(slowo) == std::string::npos) continue;
    const std::size_t blank = t.find(' ');
    if (blank == std::string::npos) return t;
    std::string w = skrot;
    w.append(t, blank + 1, std::string::npos);
    return w;
  }
  return t;
}

}  // namespace

void ObciazeniaOkna::UstawMenuSilLiniowych(Edytor& e) {
  const TNaglowekZadania& h = e.Naglowek();
  const int typ = h.TypModelu;
  const bool PO = e.AktualnySchemat > 0 && e.Tryb == TrybSchematu::Pokaz;
  const bool M = okno_.SpeedButtonMenu.Down();
  std::vector<TTypLinii> typy;
  // A damaged type file offers its whole records only.
  (void)CzytajRekordy(e.Pliki().TYL, typy);  // a damaged file gives its whole records
  const bool saTypy = !typy.empty();
  // The case's loads: in memory, or saved under the case's flags.
  const bool saLiniowe = e.BiezacySchemat.LinioweNaPretach || e.BiezacySchemat.LinioweNaKrawedziach ||
                         !e.Obciazenia.LinioweNaPretach.empty() || !e.Obciazenia.LinioweNaKrawedziach.empty();
  const bool tylkoPrety = okno_.TylkoBelki.Checked();
  const bool przekroje = e.LiczbaPrzekrojow > 0 || e.Pliki().PRZ.Istnieje();
  TypuCiezar.SetVisible(!PO && ((typ >= 1 && typ <= 4) || typ == 6 || typ == 7 || typ == 8 || typ == 10));
  TypuSnieg.SetVisible(!PO && (typ == 1 || typ == 2 || typ == 4 || typ == 6 || typ == 7 || typ == 8 || typ == 10));
  TypuLod.SetVisible(!PO && przekroje && (typ < 7 || tylkoPrety));
  TypuWiatr.SetVisible(!PO && ((typ >= 4 && typ <= 8) || (typ >= 9 && (h.TylkoTarcza || tylkoPrety))));
  TypuWiatr.SetCaption(typ == 5 ? "Typu Ciężar.." : "Typu Wiatr..");
  NoweLin.SetVisible(typ != 9 && !PO);
  ZadajL.SetVisible(saTypy && !PO);
  UsunAllLin.SetVisible(saLiniowe && !PO);
  UsunWybraneLin.SetVisible(saLiniowe && !PO);
  UsunZbedneTypyLin.SetVisible(M && !PO && ob::SaZbedneTypyLinii(e));
  ZamienL.SetVisible(saTypy && M && !PO);
  SkalujSilyL.SetVisible(saTypy && M && !PO);
  const bool naPretach = e.BiezacySchemat.LinioweNaPretach || !e.Obciazenia.LinioweNaPretach.empty();
  ObrocUklad.SetVisible((typ == 6 || typ == 10) && naPretach && !PO);
  ListaTypowL.SetVisible(saTypy);
  ListaMiejscL.SetVisible(saLiniowe);
  OpisSilLiniowych.SetVisible(saLiniowe);
  OpisSilLiniowych.SetChecked(e.Rysunek.OpisySilLiniowychWidoczne);
  SprawdzCiaglosc.SetVisible(e.LiczbaWezlow() > 10000);
  OdczytLiniowych.SetVisible(saLiniowe);
  PokazOdczytyLin.SetVisible(ob::SaOdczytyLiniowych(e));
  PokazOdczytyLin.SetChecked(e.Rysunek.OdczytyLiniowychWidoczne);
  // The type submenus and the choice list, one entry a type in file order.
  UstawMenuTypowLinii(e);
  std::vector<std::string> opisy;
  for (const TTypLinii& t : typy) opisy.push_back(t.Opis.Tekst());
  UstawPodmenuNumerowane(ZadajL, opisy, [this](std::int32_t numer) { ZadajTypLinii(e_, numer, true); });
  ui::Strings& lista = okno_.ListaWyboru->ListBoxWybor.Items();
  if (saTypy) lista.Clear();
  for (std::size_t n = 1; n <= typy.size(); ++n) lista.Add(WpisListyLinii(n, typy[n - 1].Opis.Tekst()));
  if (saTypy) okno_.ListaWyboru->UstawListeWyboru("Liniowe");
}

bool ObciazeniaOkna::ZadajTypLinii(Edytor& e, std::int32_t numer, bool zMenu) {
  if (e.AktualnySchemat < 1) return false;
  TTypLinii typ{};
  if (!ob::CzytajTypLinii(e, numer, typ)) return false;
  const int typModelu = e.Naglowek().TypModelu;
  const bool tylkoPowloki = okno_.TylkoPlyty.Checked();
  // Ice and wind load bars: not while only plane elements are shown (the
  // menu asks this in shells only).
  if ((typ.Rodzaj == ob::rlLod || typ.Rodzaj == ob::rlWiatr) && tylkoPowloki && (!zMenu || typModelu == 10)) {
    KomunikatEdytora(e_, "INFORMACJA", "Ten typ sił liniowych", "może obciążać tylko belki", "OK");
    return false;
  }
  okno_.KoniecTrybuEdycji(false, false);
  if (zMenu) {
    if (e.BiezacySchemat.Nazwa.Tekst().empty()) e.BiezacySchemat.Nazwa.Ustaw("Siły liniowe");
    PokazPorade(e_, 1, "Liniowe/Zadaj");
  }
  BiezacyTypLinii = typ;
  NumerTypuLinii = numer;
  // Wind on bars is laid in their own axes: "Układy wsp.prętów" ticked.
  if (typ.Rodzaj == ob::rlWiatr && typModelu < TypModeluZadania::OsiowaSymetria && typModelu != TypModeluZadania::Ruszt)
    OsiePretowDlaWiatru(true);
  // The segment tool where the load runs along an ordered line: in models
  // of plane elements, or for a force that varies (ice weighs the same).
  const bool plaskie = zMenu ? (typModelu >= 7 && typModelu <= 9) || tylkoPowloki : typModelu > 6;
  const bool zmienna = typ.Rodzaj != ob::rlLod && !ob::SilyTypuRowne(typ);
  ZapamietajObciazenia(e);
  RozpocznijSilyLiniowe(e, typ, numer, plaskie || zmienna);
  return true;
}

void ObciazeniaOkna::PodlaczMenuSilLiniowych() {
  SkalujSilyL.OnClick = [this](ui::Component*) {
    SkalujZDialogiem(okno_, e_, ob::RodzajSkalowania::Liniowe);
    OdswiezOpisySilLiniowych(e_);
  };
  ListaTypowL.OnClick = [this](ui::Component*) { PokazListeTypowLinii(e_); };
  ListaMiejscL.OnClick = [this](ui::Component*) { PokazListeMiejscLinii(e_); };
  OpisSilLiniowych.OnClick = [this](ui::Component*) { UstawOpisySilLiniowych(!e_.Rysunek.OpisySilLiniowychWidoczne); };
  SprawdzCiaglosc.OnClick = [this](ui::Component*) { SprawdzCiagloscLiniowych(e_); };
  OdczytLiniowych.OnClick = [this](ui::Component*) { OdczytajSilyLiniowe(e_); };
  PokazOdczytyLin.OnClick = [this](ui::Component*) {
    e_.Rysunek.OdczytyLiniowychWidoczne = !e_.Rysunek.OdczytyLiniowychWidoczne;
    PokazOdczytyLin.SetChecked(e_.Rysunek.OdczytyLiniowychWidoczne);
    okno_.Przerysuj();
  };
  ObrocUklad.OnClick = [this](ui::Component*) {
    // What the turning of the load panel acts on is not settled: the pick
    // shows the bars' axes and changes no bar.
    okno_.KoniecTrybuEdycji(false, false);
    if (!okno_.UkladyBelek.Checked()) okno_.UkladyBelekClick();
    okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
        "Obrót układu wsp.belki",
        [this] {
          if (e_.ZbiorWyboru.empty()) return;
          e_.ZbiorWyboru.clear();
          e_.Naglowek().ModelZmieniony = 1;
          okno_.Przerysuj();
        },
        true, false);
    okno_.Przerysuj();
  };
}

void ObciazeniaOkna::UstawOpisySilLiniowych(bool pokaz) {
  e_.Rysunek.OpisySilLiniowychWidoczne = pokaz;
  OpisSilLiniowych.SetChecked(pokaz);
  e_.Rysunek.BezOpisu = false;
  OdswiezOpisySilLiniowych(e_);
  okno_.Przerysuj();
}

void ObciazeniaOkna::OdswiezOpisySilLiniowych(Edytor& e) {
  if (e.Rysunek.OpisySilLiniowychWidoczne) ob::OpisySilLiniowych(e);
}

bool ObciazeniaOkna::PokazListeTypowLinii(Edytor& e) {
  const auto wiersze = ob::WierszeTypowLinii(e);
  if (wiersze.empty()) return false;
  if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(false);
  PokazListeKolumn(e_, okno_.PozycjaOkna, "TFormListaTypowLinii", "Typy obciążeń liniowych", {"Nr", " Opis "}, wiersze);
  if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(true);
  return true;
}

bool ObciazeniaOkna::PokazListeMiejscLinii(Edytor& e) {
  if (e.AktualnySchemat < 1) return false;
  PokazPorade(e_, 1, "Liniowe/Lista");
  // Bars in bar models or while only bars are shown; otherwise the nodes of
  // loaded edges and the ends of loaded bars.
  const bool prety = e.Naglowek().TypModelu < TypModeluZadania::OsiowaSymetria || okno_.TylkoBelki.Checked();
  auto pokaz = [this, &e, prety] {
    const std::vector<std::int32_t> wybrane = e.ZbiorWyboru;
    if (wybrane.empty()) return;
    const auto wiersze = ob::WierszeMiejscLinii(e, wybrane, prety);
    if (wiersze.empty()) return;
    PokazListeIZakoncz("TFormListaSilLiniowych", "Lista sił liniowych", {"Nr", " Opis "},
                       [&e, &wybrane, prety] { return ob::WierszeMiejscLinii(e, wybrane, prety); });
  };
  okno_.KoniecTrybuEdycji(false, false);
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      prety ? "Lista obciążenia liniowego - wybierz elementy" : "Lista obciążenia liniowego - wybierz węzły", pokaz,
      prety, false);
  UstawWyborSilLiniowych(e, prety, true);
  e.ZbiorWyboru.clear();
  okno_.Przerysuj();
  return true;
}

void ObciazeniaOkna::UstawWyborSilLiniowych(Edytor& e, bool prety, bool konceLadowanychPretow) {
  const std::size_t lp = e.ElementyPretowe.size();
  auto ladowany = [&](const TObcLiniowe& r) {
    return r.Element >= 1 && static_cast<std::size_t>(r.Element) <= lp && PretWidoczny(e, r.Element);
  };
  if (prety) {
    e.DoWyboruPrety.assign(lp, 0);
    for (const TObcLiniowe& r : e.Obciazenia.LinioweNaPretach)
      if (ladowany(r)) e.DoWyboruPrety[r.Element - 1] = 1;
    return;
  }
  std::vector<std::uint8_t>& maska = e.Edycja.WezelDoWyboru;
  const std::int32_t lw = e.LiczbaWezlow();
  maska.assign(static_cast<std::size_t>(std::max(lw, 0)), 0);
  auto dodaj = [&](std::int32_t w) {
    if (w >= 1 && w <= lw && static_cast<std::size_t>(w) <= e.WidoczneWezly.size() && e.WidoczneWezly[w - 1])
      maska[w - 1] = 1;
  };
  for (const TObcLiniowe& r : e.Obciazenia.LinioweNaKrawedziach)
    if (r.Wezel1 > 0) dodaj(r.Wezel1), dodaj(r.Wezel2);
  if (konceLadowanychPretow)
    for (const TObcLiniowe& r : e.Obciazenia.LinioweNaPretach)
      if (ladowany(r)) dodaj(e.ElementyPretowe[r.Element - 1].Wezel1), dodaj(e.ElementyPretowe[r.Element - 1].Wezel2);
}

bool ObciazeniaOkna::SprawdzCiagloscLiniowych(Edytor& e) {
  if (!ob::SprawdzCiagloscObcLiniowych(e)) return false;
  okno_.Przerysuj();
  KomunikatEdytora(e_, "BŁĄD", "Obc.liniowe niespójne", "z podziałem na elementy", "OK");
  return true;
}

}  // namespace qd6::edytor
