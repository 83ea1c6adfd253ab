// Nodes moved onto an ellipse, a cylinder or a plane, and arcs given a new
// radius, from the nodes menu.
#include "editor/okno/edycja/ksztalty_wezlow_okna.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "komunikaty/okno_wartosci.h"
#include "editor/okno/opcje_wartosci.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edycja/wezly_na_ksztalcie.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/geometria_elementow.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/widok.h"
#include "editor/porady.h"
#include "common/rejestr.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

// A length as the dialogs show it: four digits and the unit.
std::string MetryKsztaltyWezlowOkna(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v) + " m"; }

// The values of a list, one a line (empty lines skipped).
std::vector<double> Wartosci(const Edytor& e, const ui::Memo& m) {
  std::vector<double> v;
  for (const std::string& l : m.Lines())
    if (l.find_first_not_of(" \t") != std::string::npos) v.push_back(TekstNaLiczbe(e.Liczby, l));
  return v;
}

std::size_t Wiersze(const Edytor& e, const ui::Memo& m) { return Wartosci(e, m).size(); }

TPunkt3 Punkt(const TPunktWyboru& p) { return {p.x, p.y, p.z}; }

}  // namespace

// ------------------------------------------------------ "Zamiana na elipsę"

TFormElipsy::TFormElipsy(Edytor& e, std::function<void(ui::KeyChar&)> klawisz) : Form("TFormElipsy"), e_(e) {
  SetCaption("Zamiana na elipsę");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Label1.SetCaption("Współrzędne środka elipsy i łuku");
  LabelXs.SetCaption("Xs");
  LabelYs.SetCaption("Ys");
  Label2.SetCaption("Zamień łuk o promieniu R na ");
  Label3.SetCaption("elipsę o promieniach A i B");
  for (auto [l, m, napis] : {std::tuple{&LabelR, &MemoR, "R [m]"}, {&LabelA, &MemoA, "A [m]"}, {&LabelB, &MemoB, "B [m]"}}) {
    l->SetCaption(napis);
    m->SetText("");
    // A list changed: OK only with rows in all three and as many in each.
    m->OnChange = [this](ui::Component*) { SprawdzListy(); };
    m->OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        LabelEnter.SetVisible(false);
        ButtonOK.SetFocus();
        return;
      }
      LabelEnter.SetVisible(true);
      if (k >= ' ') FiltrujZnakLiczby(false, false, k);
    };
  }
  LabelDok.SetCaption("Dokładność wyboru węzłów");
  UpDownDok.Min = -1000000;
  UpDownDok.Max = 1000000;
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetEnabled(false);

  // Each field: its keys filtered, Enter rewrites the value and moves on.
  auto pole = [this](ui::Edit& p, bool ujemne, ui::WinControl& dalej) {
    p.OnKeyPress = [this, &p, ujemne, &dalej](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        LabelEnter.SetVisible(false);
        p.SetText(MetryKsztaltyWezlowOkna(e_, TekstNaLiczbe(e_.Liczby, p.Text())));
        dalej.SetFocus();
        return;
      }
      LabelEnter.SetVisible(true);
      FiltrujZnakLiczby(false, ujemne, k);
    };
  };
  pole(EditXs, true, EditYs);
  pole(EditYs, true, MemoR);
  pole(EditDok, false, MemoR);
  UpDownDok.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double v = std::max(0.01, TekstNaLiczbe(e_.Liczby, EditDok.Text()) + (b == ui::btNext ? 0.01 : -0.01));
    EditDok.SetText(MetryKsztaltyWezlowOkna(e_, v));
    ButtonOK.SetFocus();
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { Zatwierdz(); };
  ButtonOK.OnKeyPress = [this, klawisz](ui::Component*, ui::KeyChar& k) {
    if (k == '\b') {
      k = 0;
      SpeedButtonHelp.Click();
    } else if (klawisz) {
      klawisz(k);
    }
  };
  // Set once: a window activated again (after a message) keeps what the
  // user typed.
  EditXs.SetText("0 m");
  EditYs.SetText("0 m");
  EditDok.SetText(MetryKsztaltyWezlowOkna(e_, e_.Naglowek().Odchylka));
  OnActivate = [this](ui::Component*) { EditXs.SetFocus(); };
  // The centre, the three lists side by side under their headings, the
  // pick accuracy.
  const auto lista = [](ui::Label& l, ui::Memo& m) { return ui::Column{&l, ui::Item(&m).Chars(10).Lines(5)}.Gap(2); };
  ui::Describe(*this, {&Label1, ui::Row{&LabelXs, ui::Chars(EditXs, 12), &LabelYs, ui::Chars(EditYs, 12)},
                       ui::Column{&Label2, &Label3}.Gap(0),
                       ui::Row{lista(LabelR, MemoR), lista(LabelA, MemoA), lista(LabelB, MemoB)},
                       ui::Row{&LabelDok, ui::Spin(EditDok, UpDownDok, 10)}, &LabelEnter,
                       ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}});
}

void TFormElipsy::SprawdzListy() {
  const std::size_t r = Wiersze(e_, MemoR);
  ButtonOK.SetEnabled(r > 0 && Wiersze(e_, MemoA) == r && Wiersze(e_, MemoB) == r);
}

void TFormElipsy::Zatwierdz() {
  const std::vector<double> R = Wartosci(e_, MemoR), A = Wartosci(e_, MemoA), B = Wartosci(e_, MemoB);
  if (R.empty() || A.size() != R.size() || B.size() != R.size()) return;
  // A zero radius or semi-axis would put the nodes on the centre: the list
  // holding it is shown and the dialog stays.
  for (auto [lista, m] : {std::pair{&R, &MemoR}, {&A, &MemoA}, {&B, &MemoB}})
    if (std::find(lista->begin(), lista->end(), 0.0) != lista->end()) {
      KomunikatEdytora(e_, KomunikatUwaga, "Promień nie może być zerem", "", "OK");
      m->SetFocus();
      return;
    }
  std::vector<TLukNaElipse> luki;
  for (std::size_t k = 0; k < R.size(); ++k) luki.push_back({R[k], A[k], B[k]});
  Przesuniete =
      WezlyNaElipsie(e_, TekstNaLiczbe(e_.Liczby, EditXs.Text()), TekstNaLiczbe(e_.Liczby, EditYs.Text()), TekstNaLiczbe(e_.Liczby, EditDok.Text()), luki);
  SetModalResult(ui::mrOk);
}

// ------------------------------------------------------ "Zmiana promienia"

TFormZmianaPr::TFormZmianaPr(Edytor& e, std::vector<std::int32_t> wezly, TPunkt3 srodek, double promien,
                             std::function<void()> poZmianie)
    : Form("TFormZmianaPr"), e_(e), wezly_(std::move(wezly)), srodek_(srodek), poZmianie_(std::move(poZmianie)) {
  SetCaption("Zmiana promienia");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelR.SetCaption("Nowy promień");
  EditR.SetText(MetryKsztaltyWezlowOkna(e_, promien));
  UpDownR.Min = -1000000;
  UpDownR.Max = 1000000;
  LabelD.SetCaption("Przyrost");
  ComboBoxD.Style = ui::csDropDownList;
  for (const char* s : {"1,0 m", "0,1 m", "0,01 m", "0,001 m", "0,0001 m"}) ComboBoxD.Items().Add(s);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  ComboBoxD.SetItemIndex(2);
  biezacy_ = TekstNaLiczbe(e_.Liczby, EditR.Text());
  UpDownR.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    const double s = TekstNaLiczbe(e_.Liczby, ComboBoxD.Text());
    biezacy_ = TekstNaLiczbe(e_.Liczby, EditR.Text());
    Ustaw(biezacy_ + (b == ui::btNext ? s : -s));
    ButtonOK.SetFocus();
  };
  EditR.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') {
      LabelEnter.SetVisible(true);
      FiltrujZnakLiczby(false, false, k);
      return;
    }
    k = 0;
    LabelEnter.SetVisible(false);
    Ustaw(TekstNaLiczbe(e_.Liczby, EditR.Text()));
    ButtonOK.SetFocus();
  };
  ButtonOK.OnClick = [this](ui::Component*) {
    // A value typed without Enter is not applied; one below the least
    // radius is raised and shown.
    if (TekstNaLiczbe(e_.Liczby, EditR.Text()) < 0.01) {
      EditR.SetText(MetryKsztaltyWezlowOkna(e_, 0.01));
      EditR.SetFocus();
      return;
    }
    SetModalResult(ui::mrOk);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ui::Describe(*this, {ui::Grid(2, {&LabelR, ui::Spin(EditR, UpDownR, 12), &LabelD, ui::Chars(ComboBoxD, 10)}), &LabelEnter,
                       ui::Buttons{&SpeedButtonAnuluj, &ButtonOK}});
}

void TFormZmianaPr::Ustaw(double r) {
  r = std::max(r, 0.01);
  EditR.SetText(MetryKsztaltyWezlowOkna(e_, r));
  ZmienPromienWezlow(e_, wezly_, srodek_, biezacy_, r);
  biezacy_ = r;
  if (poZmianie_) poZmianie_();
}

// ------------------------------------------------------ the menu

KsztaltyWezlowOkna::KsztaltyWezlowOkna(TFormDane& okno, EdycjaOkna& edycja, Edytor& e)
    : NaElipsie(&edycja.PopupMenuWezly, "NaElipsie", "Węzły na elipsie.."),
      WezlyNaWalcu(&edycja.PopupMenuWezly, "WezlyNaWalcu", "Węzły na walcu"),
      WezlyNaPlasko(&edycja.PopupMenuWezly, "WezlyNaPlasko", "Węzły na płaszczyźnie"),
      ZmienPromien(&edycja.PopupMenuWezly, "ZmienPromien", "Zmień promień"),
      UstawSzerokosc(&edycja.PopupMenuWezly, "UstawSzerokosc", "Ustaw szerokość.."),
      PromienMin(&edycja.PopupMenuWezly, "PromienMin", "Minimalny promień"),
      okno_(okno),
      edycja_(edycja),
      e_(e) {
  NaElipsie.OnClick = [this](ui::Component*) { ZamienLukNaElipse(); };
  WezlyNaWalcu.OnClick = [this](ui::Component*) {
    edycja_.RozpocznijWyborTrzechWezlow("Wybierz trzy węzły łuku", [this] { UstawWezlyNaWalcu(); });
    edycja_.OdchylkaWybor.SetVisible(true);
  };
  WezlyNaPlasko.OnClick = [this](ui::Component*) {
    edycja_.RozpocznijWyborTrzechWezlow("Wybierz trzy punkty płaszczyzny", [this] { UstawWezlyNaPlaszczyznie(); });
    edycja_.OdchylkaWybor.SetVisible(true);
  };
  ZmienPromien.OnClick = [this](ui::Component*) { RozpocznijZmianePromienia(); };
  UstawSzerokosc.OnClick = [this](ui::Component*) { ZadajSzerokoscPasma(); };
  PromienMin.OnClick = [this](ui::Component*) {
    ZadajPromienMinimalny();
    okno_.Repaint();
  };
}

void KsztaltyWezlowOkna::UstawWidocznosc(const Edytor& e) {
  const TypModeluZadania t = e.TypModelu();
  const bool przestrzenny = t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka;
  WezlyNaWalcu.SetVisible(przestrzenny);
  WezlyNaPlasko.SetVisible(przestrzenny);
  ZmienPromien.SetVisible(t == TypModeluZadania::Tarcza || t == TypModeluZadania::Plyta);
  UstawSzerokosc.SetVisible(t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza ||
                            t == TypModeluZadania::Plyta || t == TypModeluZadania::Powloka);
  PromienMin.SetVisible(t == TypModeluZadania::OsiowaSymetria);
}

void KsztaltyWezlowOkna::ZapiszPoZmianie() {
  ZapiszGeometrieIKrok(e_);
  edycja_.PoZmianie(e_);
}

void KsztaltyWezlowOkna::ZamienLukNaElipse() {
  TFormElipsy d(e_, [this](ui::KeyChar& k) { okno_.ButtonZamknijKeyPress(k); });
  if (!edycja_.PokazDialog(d)) return;
  // The moved nodes are written at once with an undo step, so that the
  // task's files hold what the sketch shows.
  if (!d.Przesuniete.empty()) ZapiszPoZmianie();
  okno_.KoniecTrybuEdycji(true, true);
}

void KsztaltyWezlowOkna::UstawWezlyNaWalcu() {
  auto& pw = e_.Edycja.PunktyWyboru;
  if (pw.size() < 3) return;
  int zmienione = 0;
  const std::vector<TWezel> przed = e_.WspolrzedneWezlow;
  const WynikWalca w = edytor::WezlyNaWalcu(e_, Punkt(pw[0]), Punkt(pw[1]), Punkt(pw[2]), zmienione);
  if (w == WynikWalca::BrakOkregu) {
    // Three points on a line give no circle: the next three are picked.
    pw.clear();
    return;
  }
  if (w == WynikWalca::BrakOsiGlownej) {
    KomunikatEdytora(e_, KomunikatUwaga, "Opcja działa tylko dla głównych osi", "", "OK");
    pw.clear();
    return;
  }
  // With no node near the surface nothing is written: no undo step that
  // would give back the same model, and the results stay current. The
  // picked nodes lie on the surface already and come back from the circle's
  // construction with rounding noise only, which is no move.
  const bool przesuniety = !std::equal(przed.begin(), przed.end(), e_.WspolrzedneWezlow.begin(),
                                       [](const TWezel& a, const TWezel& b) {
                                         return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) < 1e-9;
                                       });
  if (przesuniety) ZapiszPoZmianie();
  okno_.SpeedButtonZakoncz.Click();
  if (zmienione > 0) KomunikatEdytora(e_, KomunikatInformacja, "Liczba zmienionych węzłów: " + std::to_string(zmienione), "");
}

void KsztaltyWezlowOkna::UstawWezlyNaPlaszczyznie() {
  auto& pw = e_.Edycja.PunktyWyboru;
  if (pw.size() < 3) return;
  const TPunkt3 p1 = Punkt(pw[0]), p2 = Punkt(pw[1]), p3 = Punkt(pw[2]);
  TMacierz3 osie{};
  if (!NormalnaTrojkata(p1, p2, p3, osie)) {
    KomunikatEdytora(e_, KomunikatUwaga, "Nie można wyznaczyć płaszczyzny", "Wybierz inne węzły", "OK");
    pw.clear();
    return;
  }
  okno_.SpeedButtonZakoncz.Click();
  okno_.KoniecTrybuEdycji(false, false);
  std::string tekst = MetryKsztaltyWezlowOkna(e_, e_.Naglowek().Odchylka);
  const bool ok = PokazOknoWartosci(OpcjeWartosci(e_, okno_), 4, " Węzły na płasko", "Odchyłka", tekst, okno_.PozycjaOkna);
  okno_.KoniecTrybuEdycji(true, true);
  if (!ok) return;
  std::vector<std::int32_t> przesuniete;
  if (!WezlyNaPlaszczyznie(e_, p1, p2, p3, TekstNaLiczbe(e_.Liczby, tekst), przesuniete) || przesuniete.empty()) return;
  ZapiszPoZmianie();
  KomunikatEdytora(e_, KomunikatInformacja, "Liczba przesuniętych węzłów: " + std::to_string(przesuniete.size()), "");
}

void KsztaltyWezlowOkna::RozpocznijZmianePromienia() {
  edycja_.RozpocznijWyborTrzechWezlow("Wybierz trzy węzły na łuku", [this] { ZmienPromienLuku(); });
  if (!okno_.PokazWezly.Checked()) okno_.PokazWezly.Click();
}

void KsztaltyWezlowOkna::ZmienPromienLuku() {
  auto& pw = e_.Edycja.PunktyWyboru;
  if (pw.size() < 3) return;
  const TPunkt3 p1 = Punkt(pw[0]), p2 = Punkt(pw[1]), p3 = Punkt(pw[2]);
  pw.clear();
  TPunkt3 srodek;
  double promien = 0;
  TMacierz3 osie{};
  if (!SrodekLuku(p1, p2, p3, srodek, promien, osie)) {
    KomunikatEdytora(e_, KomunikatUwaga, "Trzy węzły na prostej", "", "OK");
    return;
  }
  // The shown nodes on the arc, from the first picked towards the third.
  WyborLukiem(e_, p1, p2, p3);
  std::vector<std::int32_t> wezly = e_.ZbiorWyboru;
  e_.ZbiorWyboru.clear();
  if (wezly.empty()) return;
  const TWezel& w0 = e_.WspolrzedneWezlow[wezly.front() - 1];
  const double r0 = std::sqrt((w0.x - srodek.x) * (w0.x - srodek.x) + (w0.y - srodek.y) * (w0.y - srodek.y) +
                              (w0.z - srodek.z) * (w0.z - srodek.z));
  const std::vector<TWezel> przed = e_.WspolrzedneWezlow;
  TFormZmianaPr d(e_, wezly, srodek, r0, [this] { edycja_.PoZmianie(e_); });
  const bool ok = okno_.PokazDialog(d) == ui::mrOk;
  if (ok) {
    // The arc keeps its new radius; the pick goes on for the next arc.
    const bool zmienione = !std::equal(przed.begin(), przed.end(), e_.WspolrzedneWezlow.begin(),
                                       [](const TWezel& a, const TWezel& b) { return a.x == b.x && a.y == b.y; });
    if (zmienione) ZapiszPoZmianie();
    return;
  }
  // Anything but OK puts every node back and ends the command.
  e_.WspolrzedneWezlow = przed;
  okno_.SpeedButtonZakoncz.Click();
  edycja_.PoZmianie(e_);
}

void KsztaltyWezlowOkna::ZadajSzerokoscPasma() {
  Sufler(e_, "Szerokość pasma");
  szerokoscPasma_ = 0;
  // The width of the last band, in this run or an earlier one.
  const std::string klucz = KluczModulu(e_.Naglowek().TypModelu) + "\\DATE";
  std::string tekst;
  if (!CzytajTekstRejestru(klucz, "Szer", tekst) || TekstNaLiczbe(e_.Liczby, tekst) == 0) tekst = "0,3 m";
  okno_.KoniecTrybuEdycji(false, false);
  if (PokazOknoWartosci(OpcjeWartosci(e_, okno_), 8, "Pasmo", "Szerokość", tekst, okno_.PozycjaOkna)) {
    szerokoscPasma_ = TekstNaLiczbe(e_.Liczby, tekst);
    static_cast<void>(ZapiszTekstRejestru(klucz, "Szer", FormatujWartosc(e_.Liczby, 0, 4, 4, szerokoscPasma_) + " m"));  // a setting: a failed write keeps the stored one
  }
  if (szerokoscPasma_ == 0) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  const bool powloka = e_.TypModelu() == TypModeluZadania::Powloka;
  edycja_.RozpocznijWyborDlaPolecenia(powloka ? "Wybierz oś pasma i płaszczyznę" : "Wybierz oś pasma",
                                      [this] { UstawSzerokoscPasma(); }, false, true);
  // A shell's axis comes with a third point of the band's plane.
  if (powloka) edycja_.Narzedzie(static_cast<int>(NarzedzieWyboru::Luk));
}

void KsztaltyWezlowOkna::UstawSzerokoscPasma() {
  StanEdycji& s = e_.Edycja;
  const bool powloka = e_.TypModelu() == TypModeluZadania::Powloka;
  if (s.PunktyWyboru.size() < (powloka ? 3u : 2u)) return;
  const TPunkt3 p0 = Punkt(s.PunktyWyboru[0]), p1 = Punkt(s.PunktyWyboru[1]);
  TPunkt3 trzeci = p0;
  if (powloka) trzeci = Punkt(s.PunktyWyboru[2]);
  else if (std::fabs(p1.x - p0.x) < 0.01) trzeci.x += 1;
  else trzeci.y += 1;
  if (powloka) {
    // The axis is the nodes along the first two points.
    s.Narzedzie = NarzedzieWyboru::Odcinek;
    WykonajWybor(e_);
  }
  const std::vector<std::int32_t> os = e_.ZbiorWyboru;
  if (powloka) edycja_.Narzedzie(static_cast<int>(NarzedzieWyboru::Luk));
  if (os.empty()) return;
  std::vector<std::int32_t> elementy;
  if (!UstawPasmoWzdluzOsi(e_, os, trzeci, szerokoscPasma_, elementy) || elementy.empty()) return;
  ObliczSrodkiPlaskich(e_, elementy);
  ZapiszPoZmianie();
}

void KsztaltyWezlowOkna::ZadajPromienMinimalny() {
  Sufler(e_, "Węzły/Promień minimalny");
  okno_.KoniecTrybuEdycji(false, false);
  std::string tekst = MetryKsztaltyWezlowOkna(e_, e_.PromienMinimalny);
  if (PokazOknoWartosci(OpcjeWartosci(e_, okno_), 6, "Minimalny promień", "", tekst, okno_.PozycjaOkna)) {
    const double r = TekstNaLiczbe(e_.Liczby, tekst);
    const std::vector<TWezel> przed = e_.WspolrzedneWezlow;
    e_.PromienMinimalny = r;
    // The extents put the model's nearest nodes at the radius.
    ObliczZakresWezlow(e_);
    const bool przesuniety = !std::equal(przed.begin(), przed.end(), e_.WspolrzedneWezlow.begin(),
                                         e_.WspolrzedneWezlow.end(),
                                         [](const TWezel& a, const TWezel& b) { return a.x == b.x; });
    if (przesuniety) {
      std::vector<std::int32_t> wszystkie(e_.ElementyPlaskie.size());
      for (std::size_t k = 0; k < wszystkie.size(); ++k) wszystkie[k] = static_cast<std::int32_t>(k + 1);
      ObliczSrodkiPlaskich(e_, wszystkie);
      ZapiszPoZmianie();
    }
  }
  okno_.KoniecTrybuEdycji(true, true);
}

namespace {

const ui::FormRegistration kRejestracjaElipsy{"Tobrin6", "TFormElipsy", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormElipsy>(e, nullptr); });
}};
const ui::FormRegistration kRejestracjaZmianyPromienia{"Tobrin6", "TFormZmianaPr", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    return std::make_unique<TFormZmianaPr>(e, std::vector<std::int32_t>{}, TPunkt3{}, 12.5, nullptr);
  });
}};

}  // namespace

}  // namespace qd6::edytor
