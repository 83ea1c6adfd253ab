// "Połączenia" of the results window: the steel connections of a solved
// frame. The button checks the model and the modules and pops the
// connection menu up; a kind item starts the pick of three nodes (the
// window pick of a supported node for a column base), each third node
// hands the connection to the kind's routine, and the pick goes on until
// "Zakończ", which writes the places of the computed connections.
#include <algorithm>
#include <set>

#include "common/rodzaj_obliczen.h"
#include "results/czytanie_zadania.h"
#include "results/design/stal/stal_polaczenia.h"
#include "results/listy/otwieracze.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/wymiarowanie/stal_drewno_okna.h"
#include "results/przebiegi.h"
#include "results/warstwy.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/obrazki_polaczen.h"

namespace qd6::wyniki {

namespace {

// A kind item of the menu, the kind it chooses and its picture's Tag (the
// picture is number 101 + Tag; -1: an automatic kind, no picture).
struct PozycjaRodzaju {
  ui::MenuItem MenuPolaczen::*Pozycja;
  RodzajPolaczenia Rodzaj;
  int Tag;
};
constexpr PozycjaRodzaju kPozycje[] = {
    {&MenuPolaczen::Ciegno, RodzajPolaczenia::Ciegno, 0},
    {&MenuPolaczen::BelkaPodciagZaklad, RodzajPolaczenia::BelkaPodciagZaklad, 1},
    {&MenuPolaczen::BelkaSlupZaklad, RodzajPolaczenia::BelkaSlupZaklad, 12},
    {&MenuPolaczen::BelkaBelkaZaklad, RodzajPolaczenia::BelkaBelkaZaklad, 4},
    {&MenuPolaczen::ZakladkoweAuto, RodzajPolaczenia::ZakladkoweAuto, -1},
    {&MenuPolaczen::BelkaBlachaPodciag, RodzajPolaczenia::BelkaBlachaPodciag, 6},
    {&MenuPolaczen::BelkaBlachaSlup, RodzajPolaczenia::BelkaBlachaSlup, 13},
    {&MenuPolaczen::ScinaneAuto, RodzajPolaczenia::ScinaneAuto, -1},
    {&MenuPolaczen::Rurkowe, RodzajPolaczenia::Rurkowe, 9},
    {&MenuPolaczen::BelkaBelkaDoczola, RodzajPolaczenia::BelkaBelkaDoczola, 10},
    {&MenuPolaczen::BelkaSlupDoczola, RodzajPolaczenia::BelkaSlupDoczola, 11},
    {&MenuPolaczen::DoczoloweAuto, RodzajPolaczenia::DoczoloweAuto, -1},
    {&MenuPolaczen::SciagRurowy, RodzajPolaczenia::SciagRurowy, 16},
    {&MenuPolaczen::StopaSlupa, RodzajPolaczenia::StopaSlupa, 14},
};

// The second line of the prompt of a kind ("" none).
std::string DrugaLiniaPodpowiedzi(RodzajPolaczenia r) {
  switch (r) {
    case RodzajPolaczenia::Ciegno: return "pierwszy-Ciegno, drugi-element główny";
    case RodzajPolaczenia::BelkaPodciagZaklad:
    case RodzajPolaczenia::BelkaBlachaPodciag: return "pierwszy-Belka, drugi-Podciąg";
    case RodzajPolaczenia::BelkaSlupZaklad:
    case RodzajPolaczenia::BelkaBlachaSlup:
    case RodzajPolaczenia::BelkaSlupDoczola: return "pierwszy-Belka, drugi-Słup";
    case RodzajPolaczenia::BelkaBelkaZaklad: return "muszą być współosiowe";
    case RodzajPolaczenia::Rurkowe: return "Pierwszy-pas, drugi pod kątem <=90°";
    case RodzajPolaczenia::SciagRurowy: return "Pręty muszą być współosiowe";
    default: return "";
  }
}

}  // namespace

void WymiarowanieOkna::PodlaczPolaczenia() {
  Okno.SpeedButtonPolaczenia.OnClick = [this](ui::Component*) { SpeedButtonPolaczeniaClick(); };
  for (const PozycjaRodzaju& p : kPozycje) {
    const RodzajPolaczenia r = p.Rodzaj;
    ui::MenuItem& m = MenuPol.*p.Pozycja;
    m.OnClick = [this, r](ui::Component*) { WyborPolaczenia(r); };
    // The kind items are drawn by the window: each one as high as its
    // picture, its caption, then the picture beyond the widest caption.
    m.OnMeasureItem = [this](ui::Component*, ui::Canvas& c, int& szerokosc, int& wysokosc) {
      std::int32_t& s = w_.Polaczenia.SzerokoscMenuPolaczen;
      if (s == 0)
        for (int i = 0; i < MenuPol.PopupMenuPolaczenia.Count(); ++i)
          s = std::max(s, c.TextWidth(MenuPol.PopupMenuPolaczenia.Items(i)->Caption()));
      wysokosc = 27;
      szerokosc = s + 51;
    };
    m.OnDrawItem = [this, &m, tag = p.Tag](ui::Component*, ui::Canvas& c, ui::TRect r, bool) {
      // The brush, font and colours as the menu prepared them for the
      // item's state; the chosen kind's caption in bold.
      c.FillRect(r);
      if (m.Checked()) c.Font.Style = ui::fsBold;
      const std::string& t = m.Caption();
      c.Brush.Style = ui::bsClear;
      c.TextOut(r.Left + 5, r.Top + (r.Bottom - r.Top - c.TextHeight(t)) / 2, t);
      c.Font.Style = 0;
      if (tag != -1) RysujObrazekPolaczenia(c, r.Left + w_.Polaczenia.SzerokoscMenuPolaczen + 10, r.Top, 101 + tag);
    };
  }
  MenuPol.UsunPlikPolaczen.OnClick = [this](ui::Component*) {
    if (Komunikat(w_, "PYTANIE", "Usunąć plik z opisem połączeń?", "", "Nie", "Tak")) return;
    if (!UsunPlik(w_, w_.Plik("POL", sizeof(TMiejscePolaczenia)))) return;
    w_.Polaczenia.MiejscaPolaczenZPliku.clear();
    Okno.PaintBoxSzkicPaint();
  };
  ZaznaczRodzajPolaczenia();
  // "Zakończ" ends the connection pick and writes the places computed.
  auto zakoncz = Okno.SpeedButtonZakoncz.OnClick;
  Okno.SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    TStanPolaczen& s = w_.Polaczenia;
    if (s.WyborTrwa) {
      s.WyborTrwa = false;
      s.PunktyWyboru.clear();
      (void)ZapiszMiejscaPolaczen(w_);  // a failed write has shown its message
      w_.Rysunek.WyborWezla = false;
    }
    if (zakoncz) zakoncz(c);
  };
}

// The kinds are one exclusive choice, but "Stopa słupa" is a plain item:
// choosing it leaves the exclusive choice as it was, and once ticked it
// stays ticked whichever kind is chosen next.
void WymiarowanieOkna::ZaznaczRodzajPolaczenia() {
  const RodzajPolaczenia r = w_.Polaczenia.Rodzaj;
  if (r == RodzajPolaczenia::StopaSlupa) {
    MenuPol.StopaSlupa.SetChecked(true);
    return;
  }
  for (const PozycjaRodzaju& p : kPozycje)
    if (p.Rodzaj != RodzajPolaczenia::StopaSlupa) (MenuPol.*p.Pozycja).SetChecked(p.Rodzaj == r);
}

void WymiarowanieOkna::SpeedButtonPolaczeniaClick() {
  Wyniki& w = w_;
  w.Polaczenia.PokazPodpowiedz = true;
  if (w.Polaczenia.WyborTrwa) Okno.SpeedButtonZakoncz.Click();
  Okno.ZakonczTrybWyboru();
  // In a task of the shrinkage run the button ("Wymuszenie") shows the
  // shrinkage strains with the thicknesses over the undeformed model.
  if (RodzajObliczen(w.NaglowekZadania) == RodzajObliczenZadania::SkurczPlyty) {
    if (!w.Plik("ASK", sizeof(double)).Istnieje()) {
      Komunikat(w, "UWAGA", "Proszę ponownie obliczyć ugięcia", "wywołane skurczem");
      return;
    }
    w.Warstwa.ModelUgiety = false;
    WlaczWarstwe(w.Warstwa, WarstwaRysunku::OdksztalceniaGrubosci);
    Okno.PaintBoxSzkicPaint();
    return;
  }
  const TypModeluZadania t = w.TypModelu();
  if (t == KrataPlaska || t == Krata3D || t == BelkaProsta) {
    Komunikat(w, "UWAGA", "W takim modelu nie liczy połączeń", "Zamień model na Ramę");
    return;
  }
  // The captions are measured again when the menu is next sized.
  w.Polaczenia.SzerokoscMenuPolaczen = 0;
  bool plaskie = false;
  for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i) plaskie = plaskie || ElementPlaskiWidoczny(w, static_cast<std::int32_t>(i + 1));
  if (plaskie) {
    Komunikat(w, "INFORMACJA", "Zostaną tylko pręty");
    // The fragment menu's "tylko Pręty": its mark and zoom go with it.
    if (Okno.Fragmenty)
      Okno.Fragmenty->TylkoBelkiClick();
    else
      w.WidocznePlaskie.assign(w.ElementyPlaskie.size(), 0);
  }
  if (!SprawdzModulyPolaczen(w)) return;
  CzytajMiejscaPolaczen(w);
  if (!w.Polaczenia.MiejscaPolaczenZPliku.empty()) Okno.PaintBoxSzkicPaint();
  MenuPol.UsunPlikPolaczen.SetVisible(w.Plik("POL", sizeof(TMiejscePolaczenia)).Istnieje());
  ZaznaczRodzajPolaczenia();
  const ui::TPoint p = ui::Mouse().CursorPos();
  MenuPol.PopupMenuPolaczenia.Popup(p.X, p.Y);
}

void WymiarowanieOkna::WyborPolaczenia(RodzajPolaczenia rodzaj) {
  Wyniki& w = w_;
  TStanPolaczen& s = w.Polaczenia;
  s.Rodzaj = rodzaj;
  ZaznaczRodzajPolaczenia();
  Okno.PanelLegenda.SetVisible(false);
  Okno.PanelSklad.SetVisible(false);
  // The design material: the task's one material, or the one of the shown bars.
  std::int32_t material = 0;
  if (Okno.LiczbaMaterialow == 1) {
    material = 1;
  } else {
    std::set<std::int32_t> materialy;
    for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i)
      if (PretWidoczny(w, static_cast<std::int32_t>(i + 1))) materialy.insert(w.ElementyPretowe[i].Material);
    if (materialy.size() != 1) {
      Komunikat(w, "UWAGA", "Wybierz fragment ze stali");
      if (Okno.Fragmenty) Okno.Fragmenty->FragMatClick();
      return;
    }
    material = *materialy.begin();
  }
  TMaterial m{};
  if (w.Plik("MAT", sizeof(TMaterial)).Czytaj(material - 1, m) != StanPliku::Ok || m.Rodzaj != TRodzajMaterialu::Stal) {
    Komunikat(w, "BŁĄD", "Wymiaruje tylko połączenia stalowe");
    return;
  }
  // The picture shows the model alone while connections are picked.
  w.Warstwa = TWarstwaWynikow{};
  Okno.PaintBoxSzkicPaint();
  if (s.PokazPodpowiedz) {
    const bool stopa = rodzaj == RodzajPolaczenia::StopaSlupa;
    Komunikat(w, "INFORMACJA", stopa ? "Wybierz węzeł z podporą" : "Wybierz dwa pręty o wspólnym węźle",
              DrugaLiniaPodpowiedzi(rodzaj));
    s.PokazPodpowiedz = false;
  }
  const bool stopa = rodzaj == RodzajPolaczenia::StopaSlupa;
  s.PunktyWyboru.clear();
  s.WyborTrwa = true;
  TStanRysunku& r = w.Rysunek;
  r.ZbiorWyboru.clear();
  r.WyborWToku = true;
  r.WyborWezla = true;  // the nodes to pick are marked
  Okno.UstawDostepPrzyciskow(false);
  Okno.PokazMenuWyboru(true);
  (stopa ? Okno.OknoWybor : Okno.LukWybor).Click();
  Okno.ZakonczWybor.SetVisible(true);
  Okno.SpeedButtonZakoncz.SetVisible(true);
  r.KomunikatRysunku = stopa ? "Wybierz węzeł z podporą" : "Wybierz trzy węzły";
  Okno.PaintBoxSzkicPaint();
  OpisTrybuWyboru(w, Okno.PaintBoxSzkic.Canvas(), r.SzerokoscRysunku, r.WysokoscRysunku, r.KomunikatRysunku);
}

// A left release over a node adds it; the third node hands the connection
// to the routine of the chosen kind, and the next three clicks make the next.
bool WymiarowanieOkna::MyszPolaczen(bool wDol, ui::MouseButton b, int x, int y) {
  Wyniki& w = w_;
  TStanPolaczen& s = w.Polaczenia;
  if (!s.WyborTrwa || b != ui::mbLeft) return false;
  if (s.Rodzaj == RodzajPolaczenia::StopaSlupa) {
    // The window tool: the nodes inside the window dragged (or by the
    // click) make the selection, whose first node is the base's support.
    const auto okno = Przeciagniete(w.Listy, wDol, x, y);
    if (!okno) return true;
    w.Rysunek.ZbiorWyboru = NumeryPozycji(WyborWezlowOknem(w, *okno, false));
    Okno.PaintBoxSzkicPaint();
    (void)PolaczenieStopySlupa(w, w.Rysunek.ZbiorWyboru, &Okno);  // the module reports what it did
    s.PunktyWyboru.clear();
    w.Rysunek.ZbiorWyboru.clear();
    Okno.PaintBoxSzkicPaint();
    return true;
  }
  if (wDol) return true;
  const std::int32_t n = WezelPrzyPunkcie(w, x, y, TolerancjaKlikniecia());
  if (n == 0) return true;
  const ui::TPoint e = w.Rysunek.PunktyEkranu[static_cast<std::size_t>(n - 1)];
  s.PunktyWyboru.push_back({n, e.X, e.Y, w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)]});
  if (s.PunktyWyboru.size() < 3) {
    Okno.PaintBoxSzkicPaint();
    return true;
  }
  switch (s.Rodzaj) {
    case RodzajPolaczenia::SciagRurowy: (void)PolaczenieSciaguRurowego(w); break;  // the module reports what it did
    case RodzajPolaczenia::Rurkowe:
      (void)WymiarujPolaczenieRurowe(w);  // the module reports what it did
      // The general record goes with every tube joint, computed or not.
      (void)ZapiszNaglowekZadania(w);  // a failed write has shown its message
      break;
    case RodzajPolaczenia::DoczoloweAuto:
    case RodzajPolaczenia::BelkaBelkaDoczola:
    case RodzajPolaczenia::BelkaSlupDoczola: (void)WymiarujPolaczenieDoczolowe(w); break;  // the module reports what it did
    default: (void)WymiarujPolaczenieZakladkowe(w); break;  // the module reports what it did
  }
  // The kind recognised by an automatic item stays checked; the pick goes on.
  ZaznaczRodzajPolaczenia();
  s.PunktyWyboru.clear();
  w.Rysunek.ZbiorWyboru.clear();
  Okno.LukWybor.Click();
  Okno.PaintBoxSzkicPaint();
  return true;
}

}  // namespace qd6::wyniki
