#include "editor/okno/edycja/linie_wezlow_okna.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/geometria_elementow.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/siatka/obszar_ksztaltow.h"
#include "editor/okno/siatka/okno_luku_siatki.h"
#include "editor/okno/widok.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

namespace {

std::string TekstKroku(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v) + " m"; }

TPunkt3 PunktLinieWezlowOkna(const TPunktWyboru& p) { return {p.x, p.y, p.z}; }

// The bars with an end at one of the nodes.
std::vector<std::int32_t> PretyPrzyWezlach(const Edytor& e, const std::vector<std::int32_t>& wezly) {
  std::vector<std::uint8_t> jest(std::max(e.LiczbaWezlow(), 0) + 1, 0);
  for (std::int32_t n : wezly)
    if (n >= 1 && n <= e.LiczbaWezlow()) jest[n] = 1;
  auto przy = [&](std::int32_t w) { return std::abs(w) <= e.LiczbaWezlow() && jest[std::abs(w)]; };
  std::vector<std::int32_t> prety;
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b)
    if (przy(e.ElementyPretowe[b].Wezel1) || przy(e.ElementyPretowe[b].Wezel2))
      prety.push_back(static_cast<std::int32_t>(b + 1));
  return prety;
}

}  // namespace

// ------------------------------------------------- "Przesuwanie po prostej"

TFormPoProstej::TFormPoProstej(Edytor& e, TPunkt3 kierunek, std::vector<std::int32_t> wezly,
                               std::function<void(std::int32_t)> poKroku, std::function<void(ui::KeyChar&)> klawisz)
    : Form("TFormPoProstej"), e_(e), kierunek_(kierunek), wezly_(std::move(wezly)), poKroku_(std::move(poKroku)) {
  SetCaption("Przesuwanie po prostej");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelKrok.SetCaption("Krok");
  for (const char* k : {"0,001", "0,01", "0,1", "1 m"}) ComboBoxKrok.Items().Add(k);
  UpDownPrzesun.Orientation = ui::udHorizontal;
  LabelZmiana.SetCaption("Zmiana");
  EditZmiana.SetReadOnly(true);
  GroupBoxWezly.SetCaption(" Węzły ");
  RadioButtonWybrane.SetCaption("Wybrane");
  RadioButtonPierwszy.SetCaption("Pierwszy");
  SpeedButtonHelp.SetCaption("?");
  ButtonOK.SetCaption("OK");
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Przesuwaj po prostej");
  ui::Describe(*this, {ui::Grid(2, {&LabelKrok, ui::Row{ui::Chars(ComboBoxKrok, 6), &UpDownPrzesun}, &LabelZmiana,
                                    ui::Chars(EditZmiana, 11)}),
                       ui::Group(GroupBoxWezly, ui::Row{ui::Column{&RadioButtonWybrane,
                                                                   ui::Item(&RadioButtonPierwszy).Texts({"Następny", "Ostatni"})},
                                                        ui::Item(&UpDownZmiana).Height(25)}),
                       ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &ButtonOK}});

  if (e.Edycja.KrokPoProstej == 0) e.Edycja.KrokPoProstej = 0.01;
  ComboBoxKrok.SetText(TekstKroku(e_, e.Edycja.KrokPoProstej));
  EditZmiana.SetText("0 m");
  RadioButtonWybrane.SetChecked(true);
  RadioButtonPierwszy.SetVisible(wezly_.size() > 1);
  UpDownZmiana.SetVisible(false);
  UstawLicznikStrzalek(UpDownPrzesun);
  UstawLicznikStrzalek(UpDownZmiana);

  ComboBoxKrok.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      ComboBoxKrok.SetText(TekstKroku(e_, CzytajKrok()));
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
  };
  RadioButtonWybrane.OnClick = [this](ui::Component*) {
    if (!RadioButtonWybrane.Checked()) return;
    indeks_ = 0;
    UpDownZmiana.SetVisible(false);
    if (poKroku_) poKroku_(0);
  };
  RadioButtonPierwszy.OnClick = [this](ui::Component*) {
    if (!RadioButtonPierwszy.Checked()) return;
    indeks_ = 1;
    RadioButtonPierwszy.SetCaption("Pierwszy");
    UpDownZmiana.SetVisible(true);
    if (poKroku_) poKroku_(wezly_.front());
  };
  UpDownZmiana.OnClick = [this](ui::Component*, ui::UDBtnType b) { ZmienWezel(b); };
  UpDownPrzesun.OnClick = [this](ui::Component*, ui::UDBtnType b) { Krok(b); };
  ButtonOK.OnClick = [this](ui::Component*) {
    e_.Edycja.KrokPoProstej = CzytajKrok();
    SetModalResult(ui::mrOk);
  };
  KlawiszeOK(e_, *this, ButtonOK, SpeedButtonHelp, klawisz, "Przesuwaj po prostej");
}

double TFormPoProstej::CzytajKrok() { return TekstNaLiczbe(e_.Liczby, ComboBoxKrok.Text()); }

// The node switch: up to the node before, down to the next, round at both
// ends.
void TFormPoProstej::ZmienWezel(ui::UDBtnType b) {
  if (!StrzalkaPoliczona(UpDownZmiana, licznikWezla_)) return;
  const std::int32_t n = static_cast<std::int32_t>(wezly_.size());
  indeks_ += b == ui::btNext ? -1 : 1;
  if (indeks_ > n) indeks_ = 1;
  if (indeks_ < 1) indeks_ = n;
  RadioButtonPierwszy.SetCaption(indeks_ == 1 ? "Pierwszy" : indeks_ == n ? "Ostatni" : "Następny");
  if (poKroku_) poKroku_(wezly_[indeks_ - 1]);
}

// One step along the line: the step box's value, back for the left arrow.
void TFormPoProstej::Krok(ui::UDBtnType b) {
  if (!StrzalkaPoliczona(UpDownPrzesun, licznikKroku_)) return;
  const double krok = CzytajKrok();
  e_.Edycja.KrokPoProstej = krok;
  const double d = b == ui::btNext ? krok : -krok;
  zmiana_ += d;
  EditZmiana.SetText(FormatujLiczbe(e_.Liczby, -1, zmiana_) + " m");
  const std::vector<std::int32_t> jeden = indeks_ > 0 ? std::vector<std::int32_t>{wezly_[indeks_ - 1]} : wezly_;
  PrzesunWzdluz(e_, kierunek_, jeden, d);
  if (poKroku_) poKroku_(indeks_ > 0 ? wezly_[indeks_ - 1] : 0);
  ButtonOK.SetFocus();
}

// ------------------------------------------------------------- the menu

LinieWezlowOkna::LinieWezlowOkna(TFormDane& okno, EdycjaOkna& edycja, Edytor& e)
    : PrzesunPoProstej(&edycja.PopupMenuWezly, "PrzesunPoProstej", "Przesuń po prostej"),
      ProstaWez(&edycja.PopupMenuWezly, "ProstaWez", "Węzły na prostej"),
      LukWez(&edycja.PopupMenuWezly, "LukWez", "Wezły na łuku"),
      PopupMenuProsta(&okno, "PopupMenuProsta"),
      NoweMiejsce(&PopupMenuProsta, "NoweMiejsce", "Nowa prosta"),
      NastepneWezly(&PopupMenuProsta, "NastepneWezly", "Następne węzły"),
      CofnijProsta(&PopupMenuProsta, "CofnijProsta", "Cofnij "),
      ZakonczProsta(&PopupMenuProsta, "ZakonczProsta", "Zakończ"),
      okno_(okno),
      edycja_(edycja),
      e_(e) {
  PrzesunPoProstej.OnClick = [this](ui::Component*) {
    Sufler(e_, "Węzły/Przesuń po prostej");
    polecenie_ = Polecenie::PoProstej;
    WybierzPunkty();
  };
  ProstaWez.OnClick = [this](ui::Component*) {
    Sufler(e_, "Węzły/Prosta");
    polecenie_ = Polecenie::Prosta;
    e_.Edycja.PokazOknoNaProstej = true;
    WybierzPunkty();
  };
  LukWez.OnClick = [this](ui::Component*) {
    Sufler(e_, "Węzły/Łuk");
    polecenie_ = Polecenie::Luk;
    e_.Edycja.PokazOknoNaProstej = true;
    WybierzPunkty();
  };
  // "Następne węzły": the menu closes and the node pick goes on.
  NoweMiejsce.OnClick = [this](ui::Component*) {
    edycja_.PoZmianie(e_);
    WybierzPunkty();
  };
  CofnijProsta.OnClick = [this](ui::Component*) {
    if (!CofnijDostepne(e_)) return;
    CofnijKrok(e_);
    edycja_.PoZmianie(e_);
    PonowRozmieszczenie();
  };
  ZakonczProsta.OnClick = [this](ui::Component*) { okno_.SpeedButtonZakoncz.Click(); };
}

std::vector<TPunkt3> LinieWezlowOkna::Definicja() const {
  std::vector<TPunkt3> p;
  for (const TPunktWyboru& w : e_.Edycja.PunktyDefinicji) p.push_back(PunktLinieWezlowOkna(w));
  return p;
}

void LinieWezlowOkna::WybierzPunkty() {
  e_.Edycja.PunktyDefinicji.clear();
  const bool luk = polecenie_ == Polecenie::Luk;
  edycja_.RozpocznijWyborPunktow(luk ? "Wybierz trzy punkty kierunkowe" : "Wybierz dwa punkty kierunkowe", luk,
                                 [this] {
                                   switch (polecenie_) {
                                     case Polecenie::Prosta:
                                       ZadajProsta();
                                       break;
                                     case Polecenie::Luk:
                                       ZadajLuk();
                                       break;
                                     case Polecenie::PoProstej:
                                       WybierzWezlyDoPrzesuniecia();
                                       break;
                                   }
                                 });
}

bool LinieWezlowOkna::DialogUstawienia(bool ponow) {
  StanEdycji& s = e_.Edycja;
  TFormNaProstej d(e_, Definicja(), polecenie_ == Polecenie::Luk, s.TrybNaProstej);
  d.CheckBoxPokaz.SetChecked(s.PokazOknoNaProstej);
  // Placing again asks for the mode alone.
  if (ponow) d.CheckBoxPokaz.SetEnabled(false);
  const bool ok = okno_.PokazDialog(d) == ui::mrOk;
  if (!ok) return false;
  s.PokazOknoNaProstej = d.CheckBoxPokaz.Checked();
  s.TrybNaProstej = d.Tryb();
  return true;
}

void LinieWezlowOkna::ZadajProsta() {
  StanEdycji& s = e_.Edycja;
  if (s.PunktyWyboru.size() < 2) return;
  s.PunktyDefinicji.assign(s.PunktyWyboru.begin(), s.PunktyWyboru.begin() + 2);
  s.PunktyWyboru.clear();
  edycja_.PoZmianie(e_);
  if (s.PokazOknoNaProstej && !DialogUstawienia(false)) {
    // The line is given up: a new one is picked.
    WybierzPunkty();
    edycja_.PoZmianie(e_);
    return;
  }
  Sufler(e_, "Węzły/Na prostej");
  RozpocznijWyborWezlow(false, "Węzły na prostej - wybierz węzły");
}

void LinieWezlowOkna::ZadajLuk() {
  StanEdycji& s = e_.Edycja;
  if (s.PunktyWyboru.size() < 3) return;
  s.PunktyDefinicji.assign(s.PunktyWyboru.begin(), s.PunktyWyboru.begin() + 3);
  s.PunktyWyboru.clear();
  edycja_.PoZmianie(e_);
  if (!s.PokazOknoNaProstej) {
    Sufler(e_, "Węzły/Na łuku");
    RozpocznijWyborWezlow(false, "Węzły na łuku - wybierz węzły");
    return;
  }
  if (!DialogUstawienia(false)) {
    WybierzPunkty();
    edycja_.PoZmianie(e_);
    return;
  }
  // Equal spacing takes the nodes in their order along an arc pick.
  if (s.TrybNaProstej == static_cast<std::uint8_t>(TrybUstawienia::Rowno))
    RozpocznijWyborWezlow(true, "Wybierz węzły łukiem");
  else
    RozpocznijWyborWezlow(false, "Wybierz węzły");
}

void LinieWezlowOkna::RozpocznijWyborWezlow(bool lukiem, const char* prompt) {
  edycja_.RozpocznijWyborWezlow(prompt, [this] { UstawNaLinii(true); });
  if (lukiem) edycja_.Narzedzie(static_cast<int>(NarzedzieWyboru::Luk));
  edycja_.PoZmianie(e_);
}

void LinieWezlowOkna::UstawNaLinii(bool wybor) {
  StanEdycji& s = e_.Edycja;
  const std::vector<TPunkt3> p = Definicja();
  if (wybor && s.Narzedzie == NarzedzieWyboru::Luk) {
    // The arc tool hands over its three points: the nodes along them.
    WykonajWybor(e_);
    s.PunktyWyboru.clear();
    if (e_.ZbiorWyboru.empty()) {
      edycja_.PoZmianie(e_);
      return;
    }
  }
  std::vector<std::int32_t> wezly = wybor ? e_.ZbiorWyboru : s.WezlyRobocze;
  if (wezly.empty()) return;
  if (polecenie_ == Polecenie::Luk && wybor && !automatycznyStart_) {
    // Once "Cofnij " was given up, a pick on an arc places the nodes lying
    // near it by themselves (within the division line's distance), not the
    // nodes picked; no menu follows.
    TLukWezlow luk;
    if (p.size() < 3 || !OkragZTrzechPunktow(p[0], p[1], p[2], luk)) return;
    wezly = UstawWezlyNaLukuAutomatycznie(e_, luk,
                                          static_cast<TrybUstawienia>(std::min<std::uint8_t>(s.TrybNaProstej, 4)),
                                          OdlegloscLiniiPodzialu(e_));
    e_.ZbiorWyboru = wezly;
    ObliczSrodkiPretow(e_, PretyPrzyWezlach(e_, wezly));
    ZapiszGeometrieIKrok(e_);
    edycja_.PoZmianie(e_);
    return;
  }
  if (polecenie_ == Polecenie::Prosta) {
    if (p.size() < 2) return;
    // A pick that starts at an end of the line places nothing.
    const std::int32_t a = s.PunktyDefinicji[0].Numer, b = s.PunktyDefinicji[1].Numer;
    if (wybor && (wezly.front() == a || wezly.front() == b)) return;
    TrybUstawienia tryb = static_cast<TrybUstawienia>(std::min<std::uint8_t>(s.TrybNaProstej, 4));
    UstawWezlyNaProstej(e_, p[0], p[1], tryb, wezly);
    s.TrybNaProstej = static_cast<std::uint8_t>(tryb);
  } else {
    TLukWezlow luk;
    if (p.size() < 3 || !OkragZTrzechPunktow(p[0], p[1], p[2], luk)) return;
    UstawWezlyNaLuku(e_, luk, static_cast<TrybUstawienia>(std::min<std::uint8_t>(s.TrybNaProstej, 4)), wezly);
  }
  // The bars at the moved nodes get their midpoints again; the nodes are
  // written with an undo step.
  ObliczSrodkiPretow(e_, PretyPrzyWezlach(e_, wezly));
  ZapiszGeometrieIKrok(e_);
  s.WezlyRobocze = wezly;
  edycja_.PoZmianie(e_);
  NoweMiejsce.SetCaption(polecenie_ == Polecenie::Luk ? "Nowy łuk" : "Nowa prosta");
  const ui::TPoint m = ui::Mouse().CursorPos();
  PopupMenuProsta.Popup(m.X, m.Y);
}

// "Cofnij ": the last placement taken back, then placed again in the mode
// chosen; giving the dialog up ends the command.
void LinieWezlowOkna::PonowRozmieszczenie() {
  if (!DialogUstawienia(true)) {
    automatycznyStart_ = false;
    okno_.SpeedButtonZakoncz.Click();
    okno_.KoniecTrybuEdycji(true, true);
    edycja_.PoZmianie(e_);
    return;
  }
  e_.ZbiorWyboru = e_.Edycja.WezlyRobocze;
  UstawNaLinii(false);
}

void LinieWezlowOkna::WybierzWezlyDoPrzesuniecia() {
  StanEdycji& s = e_.Edycja;
  if (s.PunktyWyboru.size() < 2) return;
  const std::vector<TPunktWyboru> p(s.PunktyWyboru.begin(), s.PunktyWyboru.begin() + 2);
  edycja_.RozpocznijWyborWezlow("Wybierz węzły do przesuwania", [this] { PrzesunWezlyPoProstej(); });
  s.PunktyDefinicji = p;
  // The line's own nodes do not move along it.
  for (const TPunktWyboru& w : p)
    if (w.Numer >= 1 && static_cast<std::size_t>(w.Numer) <= s.WezelDoWyboru.size()) s.WezelDoWyboru[w.Numer - 1] = 0;
  KomunikatEdytora(e_, KomunikatInformacja, "Wybieraj węzły,", "które będą przesuwane");
  edycja_.PoZmianie(e_);
}

void LinieWezlowOkna::PrzesunWezlyPoProstej() {
  StanEdycji& s = e_.Edycja;
  const std::vector<TPunkt3> p = Definicja();
  const std::vector<std::int32_t> wezly = e_.ZbiorWyboru;
  TPunkt3 kierunek;
  if (p.size() < 2 || !KierunekProstej(e_, p[0], p[1], wezly, kierunek)) {
    KomunikatEdytora(e_, KomunikatUwaga, "Nie można obliczyć transformacji", "Zmień definicję prostej", "OK");
    return;
  }
  s.WezlyRobocze = wezly;
  const std::string prompt = okno_.TekstPolecenia;
  edycja_.UstawPrompt("");
  RysujZnaczniki(wezly, 0);
  okno_.KoniecTrybuEdycji(false, false);
  TFormPoProstej d(
      e_, kierunek, wezly,
      [this, wezly](std::int32_t biezacy) {
        edycja_.PoZmianie(e_);
        RysujZnaczniki(wezly, biezacy);
      },
      [this](ui::KeyChar& k) { okno_.ButtonZamknijKeyPress(k); });
  okno_.PokazDialog(d);
  ObliczSrodkiPretow(e_, PretyPrzyWezlach(e_, wezly));
  s.WezlyRobocze.clear();
  ZapiszGeometrieIKrok(e_);
  edycja_.UstawPrompt(prompt);
  edycja_.PoZmianie(e_);
}

void LinieWezlowOkna::RysujZnaczniki(const std::vector<std::int32_t>& wezly, std::int32_t biezacy) {
  ui::Canvas& c = okno_.PaintBoxSzkic.Canvas();
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 1;
  c.Brush.Style = ui::bsClear;
  for (std::int32_t n : wezly) {
    if (n < 1 || n > e_.LiczbaWezlow()) continue;
    const TWezel& w = e_.WspolrzedneWezlow[n - 1];
    const ui::TPoint q = RzutujPunkt(e_, {w.x, w.y, w.z});
    c.Pen.Color = n == biezacy ? e_.Rysunek.KolorCzerwony : e_.Rysunek.KolorNiebieski;
    c.Rectangle(q.X - 5, q.Y - 5, q.X + 6, q.Y + 6);
  }
}

namespace {

// Two nodes moved along a line: "Pierwszy" offered.
const ui::FormRegistration kRejestracjaPoProstej{"Tobrin6", "TFormPoProstej", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    return std::make_unique<TFormPoProstej>(e, TPunkt3{1, 0, 0}, std::vector<std::int32_t>{1, 2}, nullptr, nullptr);
  });
}};

}  // namespace

}  // namespace qd6::edytor
