#include "editor/okno/siatka/obszar_ksztaltow.h"

#include "komunikaty/okno_wartosci.h"
#include "common/rekordy_plikow.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "common/liczby.h"
#include "common/liczby_pola.h"
#include "editor/cofanie.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/materialy/materialy.h"
#include "editor/materialy/materialy_pelne.h"
#include "editor/okno/materialy/dialogi_materialow.h"
#include "ui/aplikacja.h"
#include "editor/okno/edycja/dialog_przesuwu.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/edycja/przeksztalcenia.h"
#include "editor/okno/siatka/obszar_prostokata.h"
#include "editor/obciazenia/krawedzie.h"
#include "editor/okno/siatka/okno_luku_siatki.h"
#include "editor/plaskie.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/porady.h"
#include "editor/przekroje/grubosci.h"
#include "editor/przekroje/przekroje.h"
#include "common/rejestr.h"
#include "editor/edycja/edycja.h"
#include "editor/siatka/siatka.h"
#include "editor/zestaw_okien/miejsce_dialogu.h"
#include "ui/kolory.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

constexpr double pi = std::numbers::pi;

double OdlegloscObszarKsztaltow(const TPunkt3& p, const TPunkt3& q) { return std::hypot(q.x - p.x, q.y - p.y, q.z - p.z); }
double OdlegloscObszarKsztaltow(const Edytor& e, std::int32_t a, std::int32_t b) {
  return OdlegloscObszarKsztaltow(WspolrzedneWezla(e, a), WspolrzedneWezla(e, b));
}

// The sum of the two mesh cells of the task header, the divisor of every
// proposed division (half a metre each where the header holds none).
double SumaOczek(const Edytor& e) {
  const TNaglowekZadania& h = e.zadanie.Naglowek;
  return (h.OczkoX > 0 ? h.OczkoX : 0.5) + (h.OczkoY > 0 ? h.OczkoY : 0.5);
}

std::string MetryObszarKsztaltow(const Edytor& e, double v) { return FormatujPole(e.Liczby, 0, 4, 4, v) + " m"; }
std::string StopnieObszarKsztaltow(const Edytor& e, double v) { return FormatujPole(e.Liczby, 0, 4, 4, v) + "°"; }
std::string Calkowita(std::int32_t n) { return std::to_string(n); }

}  // namespace

void TylkoDoOdczytu(ui::Edit& p) {
  p.SetReadOnly(true);
  p.SetColor(ui::clInfoBk);
}

bool StalaPodstawa(const Edytor& e, std::int32_t a, std::int32_t b, std::size_t wezly) {
  return wezly > 2 || (wezly == 2 && obciazenia::BokElementu(e, a, b));
}

void PolaPodzialow(const Edytor& e, PolePodzialu wysokosc, PolePodzialu podstawa, ui::Label& enter,
                   ui::WinControl& ok) {
  for (const PolePodzialu& p : {wysokosc, podstawa}) {
    PoleZEnterem(p.pole, enter, ok, true);
    StrzalkiPodzialu(e, p.strzalki, p.pole, enter, ok);
    if (p.staly) {
      TylkoDoOdczytu(p.pole);
      p.strzalki.SetVisible(false);
    }
  }
}

void StrzalkiPodzialu(const Edytor& e, ui::UpDown& u, ui::Edit& pole, ui::Label& enter, ui::WinControl& ok,
                      int minimum) {
  u.OnClick = [&e, &pole, &enter, &ok, minimum](ui::Component*, ui::UDBtnType b) {
    if (!pole.ReadOnly())
      pole.SetText(std::to_string(std::max(PodzialZPola(e, pole.Text()) + (b == ui::btNext ? 1 : -1), minimum)));
    enter.SetVisible(false);
    ok.SetFocus();
  };
}

// ---- The common part ----

bool PodzialyNiezerowe(const Edytor& e, ui::Edit& podstawa, ui::Edit& wysokosc) {
  if (PodzialZPola(e, podstawa.Text()) == 0) {
    KomunikatEdytora(e, "UWAGA", "Nie może być zerowy podział bazy", "");
    podstawa.SetText("10");
    return false;
  }
  if (PodzialZPola(e, wysokosc.Text()) == 0) {
    KomunikatEdytora(e, "UWAGA", "Nie może być zerowy podział wysokości", "");
    wysokosc.SetText("10");
    return false;
  }
  return true;
}

TFormObszaru::TFormObszaru(Edytor& e, const char* klasa, const char* tytul, int wysokosc)
    : Form(klasa), e_(e) {
  SetCaption(tytul);
  SetBorderStyle(ui::bsDialog);
  SetClientSize(420, wysokosc);
}

void TFormObszaru::UlozWspolne(std::function<bool()> sprawdz) {
  GroupBoxMatGr.SetCaption(" Materiał i grubość ");
  if (bezListyMaterialow_) BezNowegoMaterialu_ = true;
  UlozMaterialIGrubosc(e_, *this, LabelMat, LabelGr, ComboBoxMat, ComboBoxGr, ButtonOK, SpeedButtonAnuluj);
  // The quadrilateral takes a typed thickness, the triangle, parallelogram,
  // sector and arch choose one (the disc and the cone type theirs too).
  ComboBoxGr.Style = CzworokatObszaru_ ? ui::csDropDown : ui::csDropDownList;
  if (!BezNowegoMaterialu_) {
    ComboBoxMat.Items().Add("Nowy");
    ComboBoxMat.OnClick = [this](ui::Component*) {
      if (ComboBoxMat.ItemIndex() + 1 != ComboBoxMat.Items().Count() || ComboBoxMat.Text() != "Nowy") return;
      const ui::TPoint m = ui::Mouse().CursorPos();
      PopupMenuMat.Popup(m.X, m.Y);
    };
    MatStal.OnClick = [this](ui::Component*) { NowyMaterial(0); };
    MatBeton.OnClick = [this](ui::Component*) { NowyMaterial(1); };
    MatDrewno.OnClick = [this](ui::Component*) { NowyMaterial(2); };
    MatInny.OnClick = [this](ui::Component*) { NowyMaterial(3); };
  }
  // "Nowa" ends the thickness list where the task has groups (the
  // quadrilateral) or always (the others); the triangle has none.
  const bool saGrubosci = e_.Pliki().GRU.Istnieje() && e_.Pliki().GRU.LiczbaRekordow() > 0;
  if (!BezNowegoMaterialu_ && e_.Naglowek().RodzajPlyty != 3 && (saGrubosci || !CzworokatObszaru_)) {
    if (!saGrubosci) ComboBoxGr.Items().Clear();
    ComboBoxGr.Items().Add("Nowa");
    if (!saGrubosci) ComboBoxGr.SetItemIndex(0);
    ComboBoxGr.OnClick = [this](ui::Component*) {
      if (ComboBoxGr.ItemIndex() + 1 == ComboBoxGr.Items().Count() && ComboBoxGr.Text() == "Nowa") NowaGrubosc();
    };
  }
  // Walls, plates and shells are given a thickness group; the elements of
  // a body of revolution are not.
  if (e_.TypModelu() < TypModeluZadania::Tarcza) {
    bezGrubosci_ = true;
    ComboBoxGr.SetVisible(false);
    LabelGr.SetVisible(false);
  }
  if (bezListyMaterialow_) {
    LabelMat.SetVisible(false);
    ComboBoxMat.SetVisible(false);
  }
  ButtonOK.OnClick = [this, sprawdz = std::move(sprawdz)](ui::Component*) {
    if (!sprawdz()) return;
    // Hidden lists: the numbers the region parameters hold (the first
    // entries where they hold none).
    if (bezMaterialu_) {
      const TParametryObszaru& p = e_.Obszary.Obszar;
      Material = std::max(p.Material, 1), Grubosc = std::max(p.Grubosc, 1);
      SetModalResult(ui::mrOk);
      return;
    }
    // No thickness list: the material chosen, the thickness number kept.
    if (bezGrubosci_) {
      if (!BezNowegoMaterialu_ && ComboBoxMat.ItemIndex() + 1 == ComboBoxMat.Items().Count()) ComboBoxMat.SetItemIndex(0);
      Material = std::max(ComboBoxMat.ItemIndex() + 1, 1);
      Grubosc = std::max(e_.Obszary.Obszar.Grubosc, 1);
      if (bezListyMaterialow_) Material = 0;
      SetModalResult(ui::mrOk);
      return;
    }
    // "Nowa" left selected asks the new thickness first; abandoning it keeps
    // the dialog open.
    if (ComboBoxGr.Text() == "Nowa" && !NowaGrubosc()) return;
    // "Nowy" itself names no material: the first one is taken.
    if (!BezNowegoMaterialu_ && ComboBoxMat.ItemIndex() + 1 == ComboBoxMat.Items().Count()) ComboBoxMat.SetItemIndex(0);
    if (!NumeryRegionu()) return;
    if (bezListyMaterialow_) Material = 0;
    SetModalResult(ui::mrOk);
  };
}

// The two lists as numbers: the material by its position; the thickness by
// its position in a foundation plate (the quadrilateral keeps the last
// region's group there), else the group of exactly the value shown, a new
// group appended when there is none. A quadrilateral whose typed text
// names no positive thickness asks for a new group; abandoning that keeps
// the dialog open.
bool TFormObszaru::NumeryRegionu() {
  Material = std::max(ComboBoxMat.ItemIndex() + 1, 1);
  if (e_.Naglowek().RodzajPlyty == 3) {
    Grubosc = CzworokatObszaru_ ? std::max(e_.Obszary.Obszar.Grubosc, 1) : std::max(ComboBoxGr.ItemIndex() + 1, 1);
    return true;
  }
  double h = TekstNaLiczbe(e_.Liczby, ComboBoxGr.Text());
  if (!std::isfinite(h) || !(h > 0)) {
    if (!CzworokatObszaru_) {
      KomunikatEdytora(e_, "UWAGA", "Wpisz grubość", "Popraw");
      return false;
    }
    if (!NowaGrubosc()) return false;
    h = e_.Przekroje.AktualnaGrubosc.h;
  }
  Grubosc = ZapiszGrubosci(e_, h);
  return Grubosc > 0;
}

void TFormObszaru::BezMaterialuIGrubosci() {
  bezMaterialu_ = true;
  GroupBoxMatGr.SetVisible(false);
}

void TFormObszaru::Opisz(const ui::Item& lewa, ui::SpeedButton& pomoc, std::vector<ui::Item> prawa) {
  std::vector<ui::Item> kolumna{
      ui::Item(ui::Group(GroupBoxMatGr, {ui::Item(&LabelMat).Collapse(), ui::Chars(ComboBoxMat, 22).Collapse(),
                                         ui::Item(&LabelGr).Collapse(), ui::Chars(ComboBoxGr, 22).Collapse()}))
          .Collapse()};
  for (const ui::Item& i : prawa) kolumna.push_back(i);
  kolumna.push_back(ui::Stretch());
  kolumna.push_back(ui::Buttons{&pomoc, &ButtonOK, &SpeedButtonAnuluj});
  ui::Describe(*this, ui::Row{lewa, ui::Column(kolumna)});
}

ui::Row TFormObszaru::WierszPola(ui::Label& l, ui::Label* l2, ui::Edit& p, ui::UpDown* u) {
  const ui::Item etykieta = l2 ? ui::Item(ui::Column{&l, l2}.Gap(0)) : ui::Item(&l);
  const ui::Item pole = u ? ui::Spin(p, *u, 8) : ui::Chars(p, 10);
  return ui::Row{etykieta, ui::Stretch(), pole};
}

void TFormObszaru::PoradaObszaru(ui::SpeedButton& pomoc, const char* haslo, ui::WinControl& pole) {
  pomoc.SetCaption("?");
  pomoc.SetHint("Porada");
  PodlaczPorade(e_, pomoc, ButtonOK, haslo);
  KlawiszeNaOK(e_, ButtonOK, pomoc);
  OtwarcieDialogu(e_, *this, haslo, ButtonOK, pole);
}

int PokazDialogObszaru(Edytor& e, ui::Form& d, bool naSrodku) {
  if (naSrodku) d.Position = ui::poScreenCenter;
  else if (e.MiejsceDialogow) NaMiejscu(d, *e.MiejsceDialogow);
  const int wynik = d.ShowModal();
  if (e.MiejsceDialogow) *e.MiejsceDialogow = {d.Left(), d.Top()};
  return wynik;
}

bool NowyMaterialRodzaju(Edytor& e, int rodzaj, TMaterial& wynik) {
  auto pokaz = [&](auto& d) {
    d.Opcje.RadioButtonStary.SetVisible(false);
    if (d.ShowModal() != ui::mrOk) return false;
    wynik = d.Wynik;
    return true;
  };
  bool ok = false;
  e.Materialy.ZDialoguObszaru = true;
  switch (rodzaj) {
    case 0: { TFormStal d(e); ok = pokaz(d); break; }
    case 1: { TFormBeton d(e); ok = pokaz(d); break; }
    case 2: { TFormDrewno d(e); ok = pokaz(d); break; }
    default: { TFormMatInny d(e); ok = pokaz(d); break; }
  }
  e.Materialy.ZDialoguObszaru = false;
  std::string napis;
  return ok && ZapiszMaterial(e, wynik, true, napis);
}

namespace {

// Entry `numer` of the base appended to the task's materials; false after
// the store's message.
bool DopiszMaterialZBazy(Edytor& e, std::int32_t numer) {
  const PlikZadania baza = PlikBazy(FolderBaz(e), BazaMaterialow, sizeof(TMaterial));
  TMaterial m{};
  if (!OdczytUdany(e, baza, baza.Czytaj(numer - 1, m))) return false;
  std::vector<TMaterial> materialy;
  const PlikZadania& mat = e.Pliki().MAT;
  if (mat.Istnieje() && !CzytajPlik<&PlikiZadania::MAT>(e.Pliki(), materialy)) return false;
  materialy.push_back(m);
  if (!ZapisUdany(e, mat, mat.ZapiszWszystkie(materialy))) return false;
  e.LiczbaMaterialow = static_cast<std::int32_t>(materialy.size());
  return true;
}

}  // namespace

void MenuBazyMaterialow(Edytor& e, ui::MenuItem& zBazy, ui::MenuItem* kreska, std::function<void()> dopisany) {
  zBazy.Clear();
  const PlikZadania baza = PlikBazy(FolderBaz(e), BazaMaterialow, sizeof(TMaterial));
  std::vector<TMaterial> wpisy;
  // A damaged base still offers its whole entries.
  const bool jest = baza.Istnieje() && baza.CzytajWszystkie(wpisy) != StanPliku::BladOdczytu;
  zBazy.SetVisible(jest);
  if (kreska) kreska->SetVisible(jest);
  for (std::size_t i = 0; jest && i < wpisy.size(); ++i) {
    const auto n = static_cast<std::int32_t>(i + 1);
    ui::MenuItem* m = zBazy.Add("MatZBazy" + std::to_string(n), std::to_string(n) + "." + wpisy[i].Nazwa.Tekst());
    m->OnClick = [&e, n, dopisany](ui::Component*) {
      if (DopiszMaterialZBazy(e, n) && dopisany) dopisany();
    };
  }
}

// The new entry where "Nowy" stood: no further "Nowy" until the dialog
// opens again.
static void ZamienNowy(ui::ComboBox& lista, const std::string& pozycja) {
  const int n = lista.Items().Count();
  lista.Items().Delete(n - 1);
  lista.Items().Add(pozycja);
  lista.SetItemIndex(n - 1);
}

bool NowyMaterialListy(Edytor& e, ui::ComboBox& lista, int rodzaj) {
  TMaterial wynik{};
  if (!NowyMaterialRodzaju(e, rodzaj, wynik)) {
    lista.SetItemIndex(0);
    return false;
  }
  ZamienNowy(lista, wynik.Nazwa.Tekst());
  return true;
}

std::string PozycjaPrzekroju(int numer, const TPrzekroj& p) { return std::to_string(numer) + "." + p.Nazwa.Tekst(); }

bool NowyPrzekrojListy(Edytor& e, ui::ComboBox& lista, std::int32_t material) {
  bool anulowano = false;
  e.Przekroje.PrzekrojDlaGeneratora = true;
  const bool ok = ObliczPrzekroj(e, true, material, anulowano);
  e.Przekroje.PrzekrojDlaGeneratora = false;
  std::vector<TPrzekroj> prz;
  if (!ok || !CzytajPlik<&PlikiZadania::PRZ>(e.zadanie.Pliki, prz) || prz.empty()) {
    lista.SetItemIndex(0);
    return false;
  }
  ZamienNowy(lista, PozycjaPrzekroju(static_cast<int>(prz.size()), prz.back()));
  return true;
}

void TFormObszaru::NowyMaterial(int rodzaj) {
  if (NowyMaterialListy(e_, ComboBoxMat, rodzaj)) BezNowegoMaterialu_ = true;
}

bool TFormObszaru::NowaGrubosc() {
  const TypModeluZadania t = e_.TypModelu();
  const char* naglowek = t == TypModeluZadania::Tarcza ? " Tarcza" : t == TypModeluZadania::Plyta ? " Płyta" : " Powłoka";
  const double h0 = e_.Przekroje.AktualnaGrubosc.h;
  std::string tekst = h0 > 0 ? FormatujPole(e_.Liczby, 0, 4, 4, h0) + " m" : "0,01 m";
  if (!PokazOknoWartosci(e_.Liczby, 5, naglowek, "Grubość", tekst, e_.MiejsceOknaGrubosci)) return false;
  const double h = TekstNaLiczbe(e_.Liczby, tekst);
  if (!std::isfinite(h) || !(h > 0)) {
    KomunikatEdytora(e_, "UWAGA", "Wpisz grubość", "Popraw");
    return false;
  }
  std::vector<TGrubosc> g;
  static_cast<void>(CzytajPlik<&PlikiZadania::GRU>(e_.Pliki(), g));  // read only: a damaged file gives its whole records
  if (g.size() >= 255) return false;
  TGrubosc nowa{};
  nowa.h = h;
  g.push_back(nowa);
  const PlikZadania& gru = e_.Pliki().GRU;
  if (!ZapisUdany(e_, gru, gru.ZapiszWszystkie(g))) return false;
  e_.LiczbaGrubosci = static_cast<std::int32_t>(g.size());
  e_.Przekroje.AktualnaGrubosc = nowa;
  ComboBoxGr.Items().Clear();
  for (const TGrubosc& r : g) ComboBoxGr.Items().Add(PozycjaGrubosci(e_, r));
  ComboBoxGr.Items().Add("Nowa");
  ComboBoxGr.SetItemIndex(static_cast<int>(g.size()) - 1);
  return true;
}

void TFormObszaru::Pole(ui::Label& l, const char* opis, ui::Edit& p, const char* podpowiedz) {
  l.SetCaption(opis);
  p.SetHint(podpowiedz);
}

// ---- "Trójkąt" ----

TFormTrojkat::TFormTrojkat(Edytor& e, std::int32_t a, std::int32_t b, std::int32_t c, std::size_t wezlyPodstawy,
                           std::size_t wezlyBoku)
    : TFormObszaru(e, "TFormTrojkat", "Trójkąt", 230), a_(a), b_(b), c_(c), wezlyPodstawy_(wezlyPodstawy),
      wezlyBoku_(wezlyBoku), stalaPodstawa_(StalaPodstawa(e, a, b, wezlyPodstawy)) {
  GroupBoxRodzaj.SetCaption(" Rodzaj ");
  const struct {
    ui::RadioButton* r;
    const char* opis;
    const char* podpowiedz;
  } rodzaje[] = {{&RadioButtonRowny, "Równoboczny", "Obszar trójkątny równoboczny"},
                 {&RadioButtonRamie, "Równoramienny", "Obszar trójkątny równoramienny"},
                 {&RadioButtonA, "Prostokątny A", "Obszar trójkątny prostokątny"},
                 {&RadioButtonB, "Prostokątny B", "Obszar trójkątny prostokątny"}};
  for (int i = 0; i < 4; ++i) {
    rodzaje[i].r->SetCaption(rodzaje[i].opis);
    rodzaje[i].r->SetHint(rodzaje[i].podpowiedz);
    rodzaje[i].r->OnClick = [this, i](ui::Component*) { Przeksztalc(i); };
  }
  Pole(LabelT, "Wysokości (T)", EditT, "Podział wysokości obszaru");
  Pole(LabelB, "Podstawy (A-B)", EditB, "Podział podstawy");
  GroupBoxPrzesun.SetCaption(" Przesuń ");
  const struct {
    ui::SpeedButton* b;
    const char* opis;
    const char* podpowiedz;
  } rogi[] = {{&SpeedButtonA, "węzeł A", "Zmiana położenia węzła A"},
              {&SpeedButtonB, "węzeł B", "Zmiana położenia węzła B"},
              {&SpeedButtonC, "wezeł C", "Zmiana położenia węzła C"}};
  for (int i = 0; i < 3; ++i) {
    rogi[i].b->SetCaption(rogi[i].opis);
    rogi[i].b->SetHint(rogi[i].podpowiedz);
    rogi[i].b->OnClick = [this, i](ui::Component*) { PrzesunRog(i); };
  }
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  Domyslne(true);
  PolaPodzialow(e_, {EditT, UpDownT, wezlyBoku_ > 2}, {EditB, UpDownB, stalaPodstawa_}, LabelEnter, ButtonOK);
  BezNowegoMaterialu_ = true;
  UlozWspolne([this] {
    if (!PodzialyNiezerowe(e_, EditB, EditT)) return false;
    PodzialWysokosci = PodzialZPola(e_, EditT.Text());
    PodzialPodstawy = PodzialZPola(e_, EditB.Text());
    return true;
  });
  ButtonOK.SetHint("Utworzenie siatki");
  // Both lists start at their first entries.
  if (ComboBoxMat.Items().Count() > 0) ComboBoxMat.SetItemIndex(0);
  if (ComboBoxGr.Items().Count() > 0) ComboBoxGr.SetItemIndex(0);
  PoradaObszaru(SpeedButtonHelp, "Trójkąt", EditT);
  // The first region of a new model: its material and thickness are the
  // wizard's, and the triangle is made isosceles over its base at once.
  if (e.LiczbaWezlow() == 3) {
    BezMaterialuIGrubosci();
    RadioButtonRamie.SetChecked(true);
    Przeksztalc(1);
    Domyslne(true);
  }
  // The kind and the divisions at the left; the corners' moves and the
  // Enter prompt under the material and thickness.
  Opisz(ui::Column{ui::Group(GroupBoxRodzaj, {&RadioButtonRowny, &RadioButtonRamie, &RadioButtonA, &RadioButtonB}),
                   WierszPola(LabelT, nullptr, EditT, &UpDownT), WierszPola(LabelB, nullptr, EditB, &UpDownB)},
        SpeedButtonHelp, {ui::Group(GroupBoxPrzesun, ui::Row{&SpeedButtonA, &SpeedButtonB, &SpeedButtonC}), &LabelEnter});
}

// The proposed divisions: a side's own segments, else the height from the
// mean of the two sides to the apex in the mean cell and the base as the
// free base of a region is proposed.
void TFormTrojkat::Domyslne(bool otwarcie) {
  const double k = SumaOczek(e_);
  const std::int32_t t =
      wezlyBoku_ > 2 ? static_cast<std::int32_t>(wezlyBoku_) - 1
                     : static_cast<std::int32_t>((OdlegloscObszarKsztaltow(e_, a_, c_) + OdlegloscObszarKsztaltow(e_, b_, c_)) / 2 * 2 / k) + 1;
  const std::int32_t b = stalaPodstawa_ ? static_cast<std::int32_t>(wezlyPodstawy_) - 1
                                        : PodzialWolnejPodstawy(e_, a_, b_, otwarcie);
  EditT.SetText(Calkowita(t));
  EditB.SetText(Calkowita(b));
}

// Moves the apex C: 0 equilateral, 1 isosceles, 2 right-angled at A, 3 at B;
// the height of C above the base is kept but for the equilateral one.
void TFormTrojkat::Przeksztalc(int rodzaj) {
  const TPunkt3 A = WspolrzedneWezla(e_, a_), B = WspolrzedneWezla(e_, b_), C = WspolrzedneWezla(e_, c_);
  TMacierz3 osie{};
  if (!NormalnaTrojkata(A, B, C, osie)) return;
  const TPunkt3 e1 = Kolumna(osie, 0), e2 = Kolumna(osie, 1);
  const double ab = OdlegloscObszarKsztaltow(A, B);
  const double h = (C.x - A.x) * e2.x + (C.y - A.y) * e2.y + (C.z - A.z) * e2.z;
  const double s = rodzaj == 0 || rodzaj == 1 ? ab / 2 : rodzaj == 2 ? 0 : ab;
  const double w = rodzaj == 0 ? std::sqrt(3.0) / 2 * ab : h;
  TWezel& c = e_.WspolrzedneWezlow[c_ - 1];
  c = {A.x + s * e1.x + w * e2.x, A.y + s * e1.y + w * e2.y, A.z + s * e1.z + w * e2.z};
  Domyslne(false);
  ButtonOK.SetFocus();
}

// One corner moved in the node-move dialog (the region dialog hidden
// meanwhile); the kind buttons are cleared, the divisions proposed anew.
void TFormTrojkat::PrzesunRog(int rog) {
  const std::int32_t wezel = rog == 0 ? a_ : rog == 1 ? b_ : c_;
  if (wezel < 1 || wezel > e_.LiczbaWezlow()) return;
  SetVisible(false);
  const std::vector<std::int32_t> zbior = e_.ZbiorWyboru;
  TFormPrzesunWez d(e_, {wezel});
  if (d.ShowModal() == ui::mrOk) {
    e_.ZbiorWyboru = {wezel};
    PrzesunWezly(e_, d.Przesuniecie);
    Przesuniety[rog] = true;
    for (ui::RadioButton* r : {&RadioButtonRowny, &RadioButtonRamie, &RadioButtonA, &RadioButtonB})
      r->SetChecked(false);
    Domyslne(false);
  }
  e_.ZbiorWyboru = zbior;
  SetVisible(true);
  ButtonOK.SetFocus();
}

// ---- "Równoległobok" ----

TFormRomb::TFormRomb(Edytor& e, std::int32_t a, std::int32_t b, std::int32_t c, std::size_t wezlyPodstawy,
                     std::size_t wezlyBoku, const TParametryObszaru& ostatni)
    : TFormObszaru(e, "TFormRomb", "Prosty", 300), a_(a), b_(b), wolnaPodstawa_(!StalaPodstawa(e, a, b, wezlyPodstawy)),
      wezlyBoku_(static_cast<std::int32_t>(wezlyBoku)) {
  GroupBoxKierunek.SetCaption(" W kierunku ");
  const struct {
    ui::RadioButton* r;
    const char* opis;
  } kierunki[] = {{&RadioButtonpT, "plus T"}, {&RadioButtonpN, "plus N"}, {&RadioButtonmT, "minus T"},
                  {&RadioButtonmN, "minus N"}, {&RadioButtonFi, "Kąt do T"}};
  for (int i = 0; i < 5; ++i) {
    kierunki[i].r->SetCaption(kierunki[i].opis);
  }
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  Pole(LabelBaza, "Baza", EditdB, "");
  Pole(LabelH, "Wysokość", EditH, "Wyskość obszaru");
  LabelKat1.SetCaption("Kąt przy");
  LabelKat2.SetCaption("podstawie");
  SpeedButtonOstatni.SetCaption("Ostatni");
  SpeedButtonOstatni.SetHint("Parametry ostatniego obszaru");
  GroupBoxPodzial.SetCaption(" Podział ");
  LabelT.SetCaption("Wysokości");
  Label7.SetCaption("(T)");
  EditT.SetHint("Podział wysokości");
  LabelB.SetCaption("Podstawy");
  LabelAB.SetCaption("(A-B)");
  EditB.SetHint("Podział podstawy");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");

  const TPunkt3 A = WspolrzedneWezla(e, a), B = WspolrzedneWezla(e, b), C = WspolrzedneWezla(e, c);
  TMacierz3 osie{};
  NormalnaTrojkata(A, B, C, osie);
  const TPunkt3 e2 = Kolumna(osie, 1);
  const double ab = OdlegloscObszarKsztaltow(A, B);
  h_ = (C.x - B.x) * e2.x + (C.y - B.y) * e2.y + (C.z - B.z) * e2.z;
  EditdB.SetText(MetryObszarKsztaltow(e_, ab));
  TylkoDoOdczytu(EditdB);
  EditH.SetText(MetryObszarKsztaltow(e_, h_));
  EditAl.SetText(StopnieObszarKsztaltow(e_, 90));
  EditFi.SetText(StopnieObszarKsztaltow(e_, 0));
  EditT.SetText(Calkowita(PodzialDlaWysokosci(h_)));
  EditB.SetText(Calkowita(!wolnaPodstawa_ ? static_cast<std::int32_t>(wezlyPodstawy) - 1
                                            : static_cast<std::int32_t>(std::nearbyint(2 * ab / SumaOczek(e))) + 1));
  if (!wolnaPodstawa_) {
    TylkoDoOdczytu(EditB);
    UpDownB.SetVisible(false);
  }
  SpeedButtonOstatni.SetVisible(ostatni.Wysokosc > 0);
  // The normal directions rise out of the region's plane: shells only.
  const bool powloka = e.TypModelu() == TypModeluZadania::Powloka;
  for (ui::Control* k : std::initializer_list<ui::Control*>{&RadioButtonpN, &RadioButtonmN, &RadioButtonFi, &EditFi, &UpDownFi})
    k->SetVisible(powloka);
  RadioButtonpT.SetChecked(true);
  PodlaczKierunek();
  PodlaczPola();
  SpeedButtonOstatni.OnClick = [this, ostatni](ui::Component*) { Ostatni(ostatni); };
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Równoległobok");
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  OtwarcieDialogu(e_, *this, "Równoległobok", ButtonOK, EditH);
  bezListyMaterialow_ = !e.Pliki().MAT.Istnieje();
  UlozWspolne([this] {
    // A thickness list with nothing chosen names no group for the elements.
    if (ComboBoxGr.Visible() && ComboBoxGr.Text().empty()) {
      KomunikatEdytora(e_, "UWAGA", "Wpisz grubość powłok", "Popraw");
      ComboBoxGr.SetFocus();
      return false;
    }
    const double kat = TekstNaLiczbe(e_.Liczby, EditAl.Text()), wys = TekstNaLiczbe(e_.Liczby, EditH.Text());
    if (!std::isfinite(kat) || kat == 0) {
      KomunikatEdytora(e_, "UWAGA", "Ten kąt nie może być zerem", "Popraw");
      EditAl.SetFocus();
      return false;
    }
    if (!std::isfinite(wys) || wys == 0) {
      KomunikatEdytora(e_, "UWAGA", "Wysokość nie może być zerem", "Popraw");
      EditH.SetFocus();
      return false;
    }
    if (!PodzialyNiezerowe(e_, EditB, EditT)) return false;
    Kat = kat, Wysokosc = wys;
    const double fi = TekstNaLiczbe(e_.Liczby, EditFi.Text());
    KatKierunku = std::isfinite(fi) ? fi : 0;
    PodzialWysokosci = PodzialZPola(e_, EditT.Text());
    PodzialPodstawy = PodzialZPola(e_, EditB.Text());
    if (wolnaPodstawa_) PodzielPretPodstawy(PodzialPodstawy);
    return true;
  });
  ButtonOK.SetHint("Utworzenie siatki");
  // The base, height and angle with "Ostatni", the divisions at the left;
  // the direction and the Enter prompt under the material and thickness.
  Opisz(ui::Column{WierszPola(LabelBaza, nullptr, EditdB, nullptr), WierszPola(LabelH, nullptr, EditH, &UpDownH),
                   WierszPola(LabelKat1, &LabelKat2, EditAl, &UpDownAl), ui::Row{ui::Stretch(), &SpeedButtonOstatni},
                   ui::Group(GroupBoxPodzial, ui::Grid(3, {&LabelT, &Label7, ui::Spin(EditT, UpDownT, 5), &LabelB, &LabelAB,
                                                           ui::Spin(EditB, UpDownB, 5)}))},
        SpeedButtonHelp,
        {ui::Group(GroupBoxKierunek, {&RadioButtonpT, &RadioButtonpN, &RadioButtonmT, &RadioButtonmN,
                                      ui::Row{&RadioButtonFi, ui::Spin(EditFi, UpDownFi, 6)}}),
         &LabelEnter});
}

std::int32_t TFormRomb::PodzialDlaWysokosci(double h) const {
  if (wezlyBoku_ > 2) return wezlyBoku_ - 1;
  return static_cast<std::int32_t>(std::nearbyint(2 * std::fabs(h) / SumaOczek(e_))) + 1;
}

// Each direction button puts its angle into the angle field and names the
// height division's direction; "Kąt do T" leaves the angle to be typed.
void TFormRomb::PodlaczKierunek() {
  const struct {
    ui::RadioButton* r;
    double kat;
    const char* os;
  } kierunki[] = {{&RadioButtonpT, 0, "(T)"}, {&RadioButtonpN, 90, "(N)"}, {&RadioButtonmT, 180, "(T)"},
                  {&RadioButtonmN, -90, "(N)"}};
  for (const auto& k : kierunki) {
    const double kat = k.kat;
    const char* os = k.os;
    k.r->OnClick = [this, kat, os](ui::Component*) {
      EditFi.SetText(StopnieObszarKsztaltow(e_, kat));
      Label7.SetCaption(os);
      ButtonOK.SetFocus();
    };
  }
  RadioButtonFi.OnClick = [this](ui::Component*) {
    Label7.SetCaption("");
    EditFi.SetFocus();
  };
  EditFi.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (!RadioButtonFi.Checked()) RadioButtonFi.SetChecked(true);
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      EditFi.SetText(StopnieObszarKsztaltow(e_, TekstNaLiczbe(e_.Liczby, EditFi.Text())));
      ButtonOK.SetFocus();
      return;
    }
    LabelEnter.SetVisible(true);
    FiltrujZnakLiczby(false, true, k);
  };
  UpDownFi.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    if (!RadioButtonFi.Checked()) RadioButtonFi.SetChecked(true);
    double v = TekstNaLiczbe(e_.Liczby, EditFi.Text()) + (b == ui::btNext ? 1 : -1);
    if (std::fabs(v) < 1e-6) v = 0;
    EditFi.SetText(StopnieObszarKsztaltow(e_, v));
  };
}

void TFormRomb::PodlaczPola() {
  auto koniec = [this] {
    LabelEnter.SetVisible(false);
    ButtonOK.SetFocus();
  };
  PoleZEnterem(EditH, LabelEnter, ButtonOK, false, false, [this] {
    const double h = TekstNaLiczbe(e_.Liczby, EditH.Text());
    EditH.SetText(MetryObszarKsztaltow(e_, h));
    EditT.SetText(Calkowita(PodzialDlaWysokosci(h)));
  });
  UpDownH.OnClick = [this, koniec](ui::Component*, ui::UDBtnType b) {
    const double h = std::max(TekstNaLiczbe(e_.Liczby, EditH.Text()) + (b == ui::btNext ? 1 : -1), 1.0);
    EditH.SetText(MetryObszarKsztaltow(e_, h));
    EditT.SetText(Calkowita(PodzialDlaWysokosci(h)));
    koniec();
  };
  PoleZEnterem(EditAl, LabelEnter, ButtonOK, false, true,
               [this] { EditAl.SetText(StopnieObszarKsztaltow(e_, TekstNaLiczbe(e_.Liczby, EditAl.Text()))); });
  UpDownAl.OnClick = [this, koniec](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(e_.Liczby, EditAl.Text()) + (b == ui::btNext ? 1 : -1);
    if (std::fabs(v) < 1e-6) v = 0;
    EditAl.SetText(StopnieObszarKsztaltow(e_, v));
    koniec();
  };
  for (auto [p, u] : {std::pair{&EditT, &UpDownT}, std::pair{&EditB, &UpDownB}}) {
    PoleZEnterem(*p, LabelEnter, ButtonOK, true);
    StrzalkiPodzialu(e_, *u, *p, LabelEnter, ButtonOK);
  }
}

void TFormRomb::Ostatni(const TParametryObszaru& p) {
  EditH.SetText(MetryObszarKsztaltow(e_, p.Wysokosc));
  EditAl.SetText(StopnieObszarKsztaltow(e_, p.Kat));
  EditFi.SetText(StopnieObszarKsztaltow(e_, p.KatKierunku));
  EditT.SetText(Calkowita(p.PodzialWysokosci));
  if (!EditB.ReadOnly()) EditB.SetText(Calkowita(p.PodzialPodstawy));
  if (e_.TypModelu() == TypModeluZadania::Powloka) {
    RadioButtonFi.SetChecked(true);
    ui::RadioButton* r = p.KatKierunku == 0 ? &RadioButtonpT : p.KatKierunku == 90 ? &RadioButtonpN
                       : p.KatKierunku == 180 ? &RadioButtonmT : p.KatKierunku == -90 ? &RadioButtonmN : nullptr;
    if (r) r->SetChecked(true);
    EditFi.SetText(StopnieObszarKsztaltow(e_, p.KatKierunku));
  }
  ButtonOK.SetFocus();
}

void TFormRomb::PodzielPretPodstawy(std::int32_t n) {
  for (std::int32_t k = 1; k <= e_.LiczbaPretow(); ++k) {
    const TPret& r = e_.ElementyPretowe[k - 1];
    if (!((r.Wezel1 == a_ && r.Wezel2 == b_) || (r.Wezel1 == b_ && r.Wezel2 == a_))) continue;
    StanEdycji& s = e_.Edycja;
    const StanEdycji zapis = s;
    s.PelnyZakres = false;
    s.LiczbaCzesci = n;
    e_.ZbiorWyboru = {k};
    PodzielPrety(e_);
    s = zapis;
    e_.ZbiorWyboru.clear();
    return;
  }
}

// ---- "Wycinek" ----

namespace {

// The second line of a label of two lines over the field's row.
void DrugiWiersz(ui::Label& l2, const char* opis) { l2.SetCaption(opis); }

}  // namespace

TFormWycinek::TFormWycinek(Edytor& e, std::int32_t a, std::int32_t b, std::int32_t c, std::size_t wezlyBoku)
    : TFormObszaru(e, "TFormWycinek", "Wycinek", 200) {
  Pole(LabelKat, "Kąt", EditKat, "Kąt środkowy wycinka");
  DrugiWiersz(LabelKat2, "środkowy");
  Pole(LabelPodz, "Podział", EditPodz, "Podział łuku wycinka");
  DrugiWiersz(LabelPodz2, "łuku");
  Pole(LabelR, "Promień", EditR, "Promień wycinka");
  CheckBoxPodz.SetCaption("Podział wachlarzowy");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  const TPunkt3 A = WspolrzedneWezla(e, a), B = WspolrzedneWezla(e, b), C = WspolrzedneWezla(e, c);
  const double theta = KatMiedzyOdcinkami(B, A, C);
  r_ = OdlegloscObszarKsztaltow(A, B);
  // The arc division from the arc length in the mean cell, then no
  // division wider than 18°.
  std::int32_t n = PodzialLukuDla(theta * 180 / pi);
  while (theta / n > pi / 10 + 1e-12) ++n;
  EditKat.SetText(StopnieObszarKsztaltow(e_, theta * 180 / pi));
  EditPodz.SetText(Calkowita(n));
  EditR.SetText(MetryObszarKsztaltow(e_, r_));
  TylkoDoOdczytu(EditR);
  // A second radius that already carries nodes fixes the angle.
  if (wezlyBoku > 2) {
    TylkoDoOdczytu(EditKat);
    UpDownKat.SetVisible(false);
  }
  // The angle: Enter proposes the division of the typed angle again; the
  // arrows step it by 10° and leave the division as it is.
  PoleZEnterem(EditKat, LabelEnter, ButtonOK, false, true, [this] {
    const double kat = TekstNaLiczbe(e_.Liczby, EditKat.Text());
    EditKat.SetText(StopnieObszarKsztaltow(e_, kat));
    EditPodz.SetText(Calkowita(PodzialLukuDla(kat)));
  });
  UpDownKat.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    double kat = TekstNaLiczbe(e_.Liczby, EditKat.Text());
    if (!std::isfinite(kat)) kat = 0;
    kat += b == ui::btNext ? 10 : -10;
    if (std::fabs(kat) < 1e-4) kat = 10;
    EditKat.SetText(StopnieObszarKsztaltow(e_, kat));
    ButtonOK.SetFocus();
  };
  PoleZEnterem(EditPodz, LabelEnter, ButtonOK, true);
  StrzalkiPodzialu(e_, UpDownPodz, EditPodz, LabelEnter, ButtonOK, 2);
  CheckBoxPodz.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  UlozWspolne([this] {
    Kat = TekstNaLiczbe(e_.Liczby, EditKat.Text());
    PodzialLuku = PodzialZPola(e_, EditPodz.Text());
    if (PodzialLuku < 2) {
      PodzialLuku = 2;
      KomunikatEdytora(e_, "INFORMACJA", "Przyjęto podział łuku=2", "");
    }
    return true;
  });
  // The material list of a sector starts at its first entry.
  if (ComboBoxMat.Items().Count() > 0) ComboBoxMat.SetItemIndex(0);
  ComboBoxMat.SetHint("Materaił nowych elementów");
  ButtonOK.SetHint("Utworzenie siatki");
  PoradaObszaru(SpeedButtonHelp, "Wycinek", ButtonOK);
  // The angle, the arc's division and the radius, the fan division and the
  // Enter prompt at the left.
  Opisz(ui::Column{WierszPola(LabelKat, &LabelKat2, EditKat, &UpDownKat), WierszPola(LabelPodz, &LabelPodz2, EditPodz, &UpDownPodz),
                   WierszPola(LabelR, nullptr, EditR, nullptr), &CheckBoxPodz, &LabelEnter},
        SpeedButtonHelp);
}

std::int32_t TFormWycinek::PodzialLukuDla(double katStopnie) const {
  const double n = std::fabs(std::trunc(2 * r_ * katStopnie * pi / 180 / SumaOczek(e_)));
  return std::isfinite(n) && n < 1e6 ? static_cast<std::int32_t>(n) + 1 : 1;
}

// ---- "Łukowy" ----

namespace {

// The angle of the arc of radius r over the chord c; 0 when no such arc.
double KatLuku(double r, double c) {
  if (!(2 * r > c)) return 0;
  return 2 * std::atan2(c / 2, std::sqrt(r * r - c * c / 4));
}

}  // namespace

TFormLukowy::TFormLukowy(Edytor& e, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d)
    : TFormObszaru(e, "TFormLukowy", "Łukowy", 170), cztery_(c > 0 && d > 0) {
  Pole(LabelRw, "Promień", EditRw, "Promień wewnętrzny obszaru łukowego");
  DrugiWiersz(LabelRw2, "Wewnętrzny");
  Pole(LabelRz1, "Promień", EditRz, "Promień zewnętrzny obszaru łukowego");
  DrugiWiersz(LabelRz2, "Zewnętrzny");
  Pole(LabelPodz, "Podział", EditPodz, "Podział obwodowy");
  DrugiWiersz(LabelPodz2, "łuku");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ab_ = OdlegloscObszarKsztaltow(e, a, b);
  if (cztery_) {
    // Twice the chords: arcs of about 60° on both radial sides.
    ad_ = OdlegloscObszarKsztaltow(e, a, d), bc_ = OdlegloscObszarKsztaltow(e, b, c);
    EditRw.SetText(MetryObszarKsztaltow(e_, 2 * ad_));
    EditRz.SetText(MetryObszarKsztaltow(e_, 2 * bc_));
  } else {
    // The outer field holds the angle of the arc.
    bc_ = OdlegloscObszarKsztaltow(e, b, c);
    LabelRz1.SetCaption("Kąt łuku");
    LabelRz2.SetVisible(false);
    EditRw.SetText(MetryObszarKsztaltow(e_, ab_));
    EditRz.SetText(StopnieObszarKsztaltow(e_, 60));
  }
  Podzial();
  PodlaczPola();
  UlozWspolne([this] {
    PromienWewnetrzny = TekstNaLiczbe(e_.Liczby, EditRw.Text());
    if (cztery_) {
      PromienZewnetrzny = TekstNaLiczbe(e_.Liczby, EditRz.Text());
      // The outer arc must reach from B to C.
      if (!(PromienZewnetrzny >= bc_ / 2)) PromienZewnetrzny = 1.001 * bc_ / 2;
    } else {
      Kat = TekstNaLiczbe(e_.Liczby, EditRz.Text());
    }
    PodzialLuku = PodzialZPola(e_, EditPodz.Text());
    if (PodzialLuku == 0) {
      KomunikatEdytora(e_, "UWAGA", "Podział nie może być zerem", "");
      EditPodz.SetText("10");
      return false;
    }
    return true;
  });
  ButtonOK.SetHint("Przyjęcie danych i wybór bazy");
  PoradaObszaru(SpeedButtonHelp, "Łukowy", EditRw);
  // The three-point arch's angle reads on one line beside its field (the
  // second line gives its room up).
  Opisz(ui::Column{WierszPola(LabelRw, &LabelRw2, EditRw, &UpDownRw),
                   ui::Row{cztery_ ? ui::Item(ui::Column{&LabelRz1, &LabelRz2}.Gap(0))
                                   : ui::Item(ui::Stack{&LabelRz1, ui::Item(&LabelRz2).Collapse()}),
                           ui::Stretch(), ui::Spin(EditRz, UpDownRz, 8)},
                   WierszPola(LabelPodz, &LabelPodz2, EditPodz, &UpDownPodz), &LabelEnter},
        SpeedButtonHelp);
}

// Four corners: the inner arc of Rw over the chord A-D and the outer one of
// Rz over B-C, their lengths in the mean cell. Three points: the inner arc
// of the typed angle and the outer arc of radius |AB| + Rw, whose angle is
// taken from the chord B-C (the typed angle where that chord is longer than
// the radius).
void TFormLukowy::Podzial() {
  const double rw = TekstNaLiczbe(e_.Liczby, EditRw.Text()), rz = TekstNaLiczbe(e_.Liczby, EditRz.Text());
  double luki = 0;
  if (cztery_) {
    luki = std::fabs(rw * KatLuku(rw, ad_)) + std::fabs(rz * KatLuku(rz, bc_));
  } else {
    const double theta = rz * pi / 180, ro = ab_ + rw;
    const double fi = !(ro > 1e-10) ? pi / 3 : bc_ <= ro ? std::asin(bc_ / ro) : theta;
    luki = std::fabs(rw * theta) + std::fabs(ro * fi);
  }
  const double n = std::trunc(luki / SumaOczek(e_));
  if (std::isfinite(n) && n < 1e6) EditPodz.SetText(Calkowita(static_cast<std::int32_t>(n) + 1));
}

void TFormLukowy::PodlaczPola() {
  auto koniec = [this] {
    LabelEnter.SetVisible(false);
    ButtonOK.SetFocus();
  };
  PoleZEnterem(EditRw, LabelEnter, ButtonOK, false, false, [this] {
    EditRw.SetText(MetryObszarKsztaltow(e_, TekstNaLiczbe(e_.Liczby, EditRw.Text())));
    Podzial();
  });
  // The inner radius steps by 1 m; it stays long enough for the chord A-D
  // (four corners) or at 1 m at least.
  UpDownRw.OnClick = [this, koniec](ui::Component*, ui::UDBtnType b) {
    double r = TekstNaLiczbe(e_.Liczby, EditRw.Text());
    if (!std::isfinite(r)) r = 0;
    r = std::max(r + (b == ui::btNext ? 1 : -1), cztery_ ? ad_ / 2 : 1.0);
    EditRw.SetText(MetryObszarKsztaltow(e_, r));
    Podzial();
    koniec();
  };
  // Every key of the outer field proposes the division again from its text.
  EditRz.OnKeyPress = [this, koniec](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      const double v = TekstNaLiczbe(e_.Liczby, EditRz.Text());
      EditRz.SetText(cztery_ ? MetryObszarKsztaltow(e_, v) : StopnieObszarKsztaltow(e_, v));
      Podzial();
      koniec();
      return;
    }
    Podzial();
    LabelEnter.SetVisible(true);
    FiltrujZnakLiczby(false, false, k);
  };
  UpDownRz.OnClick = [this, koniec](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(e_.Liczby, EditRz.Text());
    if (!std::isfinite(v)) v = 0;
    v = std::max(v + (b == ui::btNext ? 1 : -1), 1.0);
    if (cztery_) v = std::max(v, bc_ / 2);
    EditRz.SetText(cztery_ ? MetryObszarKsztaltow(e_, v) : StopnieObszarKsztaltow(e_, v));
    Podzial();
    koniec();
  };
  PoleZEnterem(EditPodz, LabelEnter, ButtonOK, true);
  StrzalkiPodzialu(e_, UpDownPodz, EditPodz, LabelEnter, ButtonOK);
}

// ---- "Koło" ----

TFormKolo::TFormKolo(Edytor& e) : TFormObszaru(e, "TFormKolo", "Koło", 150) {
  Pole(LabelP, "Podział promienia", EditP, "Podział promienia koła");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  const TParametryKola& k = e.Obszary.Kolo;
  EditP.SetText(Calkowita(k.PodzialPromienia > 0 ? k.PodzialPromienia : 10));
  BezNowegoMaterialu_ = true;
  UlozWspolne([this] {
    PodzialPromienia = PodzialZPola(e_, EditP.Text());
    if (PodzialPromienia == 0) {
      KomunikatEdytora(e_, "UWAGA", "Podział nie może być zerem", "");
      EditP.SetText("10");
      return false;
    }
    return true;
  });
  ButtonOK.SetHint("Przyjęcie danych i wybór węzłów");
  // The first entries, or the last disc's material and thickness when the
  // dialog has been accepted before.
  const auto wybierz = [](ui::ComboBox& c, std::int32_t n) {
    if (n >= 1 && n <= c.Items().Count()) c.SetItemIndex(n - 1);
    else if (c.Items().Count() > 0) c.SetItemIndex(0);
  };
  wybierz(ComboBoxMat, k.PodzialPromienia > 0 ? k.Material : 1);
  wybierz(ComboBoxGr, k.PodzialPromienia > 0 ? k.Grubosc : 1);
  // The division: digits, Enter rewrites it (0 becomes 10); the arrows stop
  // at 2. The thickness can be typed: an unsigned number, Enter rewrites it
  // in metres.
  PoleZEnterem(EditP, LabelEnter, ButtonOK, true, false, [this] {
    const std::int32_t n = PodzialZPola(e_, EditP.Text());
    EditP.SetText(Calkowita(n == 0 ? 10 : n));
  });
  StrzalkiPodzialu(e_, UpDownP, EditP, LabelEnter, ButtonOK, 2);
  ComboBoxGr.Style = ui::csDropDown;
  PoleZEnterem(ComboBoxGr, LabelEnter, ButtonOK, false, false, [this] {
    const double h = TekstNaLiczbe(e_.Liczby, ComboBoxGr.Text());
    if (std::isfinite(h)) ComboBoxGr.SetText(MetryObszarKsztaltow(e_, h));
  });
  PoradaObszaru(SpeedButtonHelp, "Koło", EditP);
  Opisz(ui::Column{WierszPola(LabelP, nullptr, EditP, &UpDownP), &LabelEnter}, SpeedButtonHelp);
}

bool DaneKolaKonturu(Edytor& e) {
  TFormKolo d(e);
  if (d.ShowModal() != ui::mrOk) return false;
  TParametryKola& k = e.Obszary.Kolo;
  k.PodzialPromienia = d.PodzialPromienia;
  k.Material = d.Material, k.Grubosc = d.Grubosc;
  return true;
}

bool WykonajKoloKonturu(Edytor& e, const std::vector<std::int32_t>& wezly) {
  ListaNumerow kontur;
  for (std::int32_t n : wezly)
    if (n >= 1 && n <= e.LiczbaWezlow()) kontur.push_back(n);
  if (kontur.size() < 3) return false;
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  const std::size_t plaskich = e.ElementyPlaskie.size(), wezlow = e.WspolrzedneWezlow.size();
  if (!SiatkaKonturuKolowego(e, kontur)) {
    e.ElementyPlaskie.resize(plaskich);
    e.WspolrzedneWezlow.resize(wezlow);
    return false;
  }
  return ZapiszSiatke(e);
}

// ---- "Linia podziału" ----

TFormNowaLinia::TFormNowaLinia(Edytor& e) : Form("TFormNowaLinia") {
  SetCaption("Linia podziału");
  SetBorderStyle(ui::bsDialog);
  GroupBoxPolozenie.SetCaption(" Położenie ");
  ui::RadioButton* przyciski[] = {&RadioButtonP, &RadioButtonX, &RadioButtonY, &RadioButtonZ};
  const char* opisy[] = {"Prostopadle", "Te same X", "Te same Y", "Te same Z"};
  for (int i = 0; i < 4; ++i) {
    przyciski[i]->SetCaption(opisy[i]);
  }
  // Z is kept only where the mesh leaves the XY plane; a shell worked as
  // walls only keeps Y too.
  const bool powloka = e.TypModelu() == TypModeluZadania::Powloka;
  RadioButtonZ.SetVisible(powloka);
  if (powloka && e.Naglowek().TylkoTarcza) RadioButtonY.SetVisible(false);
  LabelOd.SetCaption("Odchyłka wyboru");
  EditOd.SetHint("Minimlana odległość węzłów sprowadzanych na prostą");
  CheckBoxOdc.SetCaption("Tylko odcinek I-J");
  CheckBoxUsun.SetCaption("Usuń elementy po");
  LabelUsun.SetCaption("wskazanej stronie");
  CheckBoxOdc.OnClick = [this](ui::Component*) {
    CheckBoxUsun.SetVisible(!CheckBoxOdc.Checked());
    LabelUsun.SetVisible(!CheckBoxOdc.Checked());
  };
  // The last line's values, or the first line's defaults.
  const TParametryLiniiPodzialu& l = e.Obszary.LiniaPodzialu;
  if (l.Odleglosc != 0) {
    EditOd.SetText(MetryObszarKsztaltow(e, l.Odleglosc));
    CheckBoxOdc.SetChecked(l.TylkoOdcinek != 0);
    CheckBoxUsun.SetChecked(l.UsunStrone != 0);
    przyciski[std::min<int>(l.Kierunek, 3)]->SetChecked(true);
  } else {
    EditOd.SetText(MetryObszarKsztaltow(e, OdlegloscLiniiPodzialu(e)));
    CheckBoxUsun.SetChecked(true);
    RadioButtonP.SetChecked(true);
  }
  CheckBoxUsun.SetVisible(!CheckBoxOdc.Checked());
  LabelUsun.SetVisible(!CheckBoxOdc.Checked());
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i wybór linii");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  PoleOdleglosciWezlow(e, EditOd, UpDownOd, ButtonOK);
  PodlaczPorade(e, SpeedButtonHelp, ButtonOK, "Dodaj linię");
  OtwarcieDialogu(e, *this, "Dodaj linię", ButtonOK, ButtonOK);
  // The direction at the left; the tolerance and the switches at the right
  // (the second line of "Usuń elementy po" under its caption); the buttons
  // under them.
  ui::Describe(*this,
               {ui::Row{ui::Column{ui::Group(GroupBoxPolozenie, {&RadioButtonP, &RadioButtonX, &RadioButtonY,
                                                                 &RadioButtonZ}),
                                   ui::Stretch()},
                        ui::Column{&LabelOd, ui::Spin(EditOd, UpDownOd, 10), &CheckBoxOdc,
                                   ui::Column{&CheckBoxUsun, ui::Row{ui::Space(10, 0), &LabelUsun}}.Gap(0),
                                   ui::Stretch()}},
                ui::Buttons{&SpeedButtonHelp, &ButtonOK, &SpeedButtonAnuluj}});
}

double OdlegloscLiniiPodzialu(const Edytor& e) {
  const double d = e.Obszary.LiniaPodzialu.Odleglosc;
  return d != 0 ? d : 0.1;
}

bool DaneLiniiPodzialu(Edytor& e) {
  TFormNowaLinia d(e);
  if (d.ShowModal() != ui::mrOk) return false;
  TParametryLiniiPodzialu& l = e.Obszary.LiniaPodzialu;
  const double od = TekstNaLiczbe(e.Liczby, d.EditOd.Text());
  l.SprowadzWezly = 1;
  l.Odleglosc = std::isfinite(od) ? std::fabs(od) : 0;
  l.TylkoOdcinek = d.CheckBoxOdc.Checked() ? 1 : 0;
  l.UsunStrone = d.CheckBoxUsun.Checked() ? 1 : 0;
  l.Kierunek = d.RadioButtonX.Checked() ? 1 : d.RadioButtonY.Checked() ? 2 : d.RadioButtonZ.Checked() ? 3 : 0;
  return true;
}

bool LiniaPodzialuPrzezTrzyPunkty(const Edytor& e) {
  const TParametryLiniiPodzialu& l = e.Obszary.LiniaPodzialu;
  return e.TypModelu() == TypModeluZadania::Powloka || (l.UsunStrone && !l.TylkoOdcinek);
}

void WykonajLiniePodzialu(Edytor& e) {
  std::vector<TPunkt3> punkty;
  for (const TPunktWyboru& p : e.Edycja.PunktyWyboru) punkty.push_back({p.x, p.y, p.z});
  if (punkty.size() < (LiniaPodzialuPrzezTrzyPunkty(e) ? 3u : 2u)) return;
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  SiatkaSciany(e, punkty, e.Obszary.LiniaPodzialu);
}

// ---- The worker ----

namespace {

// The element count a region of these divisions would make, against the
// limit of one mesh.
bool WLimicieSiatki(const Edytor& e, double elementow) {
  if (elementow <= static_cast<double>(LimitElementowSiatki)) return true;
  return BladSiatki(e, "Za dużo elementów", "Zwiększ krok siatki");
}

}  // namespace

std::int32_t PodzialWolnejPodstawy(const Edytor& e, std::int32_t a, std::int32_t b, bool otwarcie) {
  const TNaglowekZadania& h = e.Naglowek();
  TPunkt3 d{};
  if (otwarcie && h.OczkoX > 0 && h.OczkoY > 0) return LiczbaPodzialowOdcinka(e, a, b, d);
  const double n = std::trunc(OdlegloscObszarKsztaltow(e, a, b) / (h.OczkoX > 0 ? h.OczkoX : 0.5));
  return std::isfinite(n) && n < 1e6 ? static_cast<std::int32_t>(n) + 1 : 1;
}

bool TrzyPunktyLuku(Edytor& e) {
  std::vector<TPunktWyboru>& pw = e.Edycja.PunktyWyboru;
  if (pw.size() < 3) return false;
  for (std::size_t i = 0; i < 3; ++i)
    if (pw[i].Numer < 1 || pw[i].Numer > e.LiczbaWezlow()) {
      pw.clear();
      return false;
    }
  TMacierz3 osie{};
  if (!NormalnaTrojkata(WspolrzedneWezla(e, pw[0].Numer), WspolrzedneWezla(e, pw[1].Numer),
                        WspolrzedneWezla(e, pw[2].Numer), osie)) {
    pw.clear();
    return BladSiatki(e, "Trzy węzły na prostej");
  }
  return true;
}

namespace {

// The picked region as its dialog and its mesh see it: the corners, the
// sides as they stand (a side with inner nodes keeps them), the parameters
// and the apex before the dialog (for taking everything back), and the
// counts of elements and nodes before the mesh.
struct WybranyKsztalt {
  std::int32_t A = 0, B = 0, C = 0, D = 0;
  TMacierz3 osie{};
  ListaNumerow podstawa, bok;
  bool wolnaPodstawa = false, wolnyBok = false;
  std::int32_t segmentyPodstawy = 0;
  TParametryObszaru przed;
  TParametryKola przedKolo;
  TWezel wierzcholekC{};
  std::size_t plaskich = 0, wezlow = 0;
};

// The picked corners taken off the pick list and checked; false (with the
// message for collinear corners) when they make no region.
bool WezNarozniki(Edytor& e, WybranyKsztalt& k) {
  std::vector<TPunktWyboru>& pw = e.Edycja.PunktyWyboru;
  if (pw.size() < 3) return false;
  k.A = pw[0].Numer, k.B = pw[1].Numer, k.C = pw[2].Numer;
  // The arch on four corners: the fourth pick ends its second radial side.
  k.D = e.Obszary.Ksztalt == KsztaltObszaru::Lukowy && pw.size() >= 4 ? pw[3].Numer : 0;
  pw.clear();
  for (std::int32_t n : {k.A, k.B, k.C})
    if (n < 1 || n > e.LiczbaWezlow()) return false;
  if (k.D < 0 || k.D > e.LiczbaWezlow()) return false;
  if (!NormalnaTrojkata(WspolrzedneWezla(e, k.A), WspolrzedneWezla(e, k.B), WspolrzedneWezla(e, k.C), k.osie))
    return BladSiatki(e, "Trzy węzły na prostej");
  k.podstawa = WezlyOdcinka(e, k.A, k.B);
  k.bok = WezlyOdcinka(e, k.B, k.C);
  k.wolnaPodstawa = !StalaPodstawa(e, k.A, k.B, k.podstawa.size()), k.wolnyBok = k.bok.size() <= 2;
  k.segmentyPodstawy = static_cast<std::int32_t>(k.podstawa.size()) - 1;
  k.przed = e.Obszary.Obszar;
  k.przedKolo = e.Obszary.Kolo;
  k.wierzcholekC = e.WspolrzedneWezlow[k.C - 1];
  return true;
}

// The shape's dialog: on "OK" its values go into the region parameters and
// `elementow` gets the count the mesh will make. False when it was cancelled.
bool ZapytajOKsztalt(Edytor& e, WybranyKsztalt& k, double& elementow) {
  StanObszarow& o = e.Obszary;
  TParametryObszaru& p = o.Obszar;
  p.StanPodstawy = k.wolnaPodstawa ? BokWolny : BokZWezlami;
  p.StanBoku = k.wolnyBok ? BokWolny : BokZWezlami;
  bool przyjety = false;
  switch (o.Ksztalt) {
    case KsztaltObszaru::Trojkat: {
      TFormTrojkat d(e, k.A, k.B, k.C, k.podstawa.size(), k.bok.size());
      // The first region of a model of its three corners opens in the middle.
      przyjety = PokazDialogObszaru(e, d, e.LiczbaWezlow() == 3) == ui::mrOk;
      // A corner moved by its button is written at once: it is the corner's
      // place from now on, also when the dialog is abandoned.
      if (d.Przesuniety[2]) k.wierzcholekC = e.WspolrzedneWezlow[k.C - 1];
      if (przyjety && !k.wolnaPodstawa && (d.Przesuniety[0] || d.Przesuniety[1])) p.StanPodstawy = BokDoWyprostowania;
      if (przyjety && !k.wolnyBok && (d.Przesuniety[1] || d.Przesuniety[2])) p.StanBoku = BokDoWyprostowania;
      if (przyjety) {
        p.PodzialPodstawy = k.wolnaPodstawa ? d.PodzialPodstawy : k.segmentyPodstawy;
        p.PodzialWysokosci = k.wolnyBok ? d.PodzialWysokosci : static_cast<std::int32_t>(k.bok.size()) - 1;
        p.Material = d.Material, p.Grubosc = d.Grubosc;
        elementow = static_cast<double>(p.PodzialPodstawy + 1) * p.PodzialWysokosci;
      }
      break;
    }
    case KsztaltObszaru::Rownoleglobok: {
      TFormRomb d(e, k.A, k.B, k.C, k.podstawa.size(), k.bok.size(), p);
      if ((przyjety = PokazDialogObszaru(e, d, false) == ui::mrOk)) {
        p.PodzialPodstawy = k.wolnaPodstawa ? d.PodzialPodstawy : k.segmentyPodstawy;
        p.PodzialWysokosci = d.PodzialWysokosci;
        p.Wysokosc = d.Wysokosc, p.Kat = d.Kat, p.KatKierunku = d.KatKierunku;
        p.Material = d.Material, p.Grubosc = d.Grubosc;
        elementow = static_cast<double>(p.PodzialPodstawy) * p.PodzialWysokosci;
      }
      break;
    }
    case KsztaltObszaru::Lukowy: {
      TFormLukowy d(e, k.A, k.B, k.C, k.D);
      if ((przyjety = PokazDialogObszaru(e, d, false) == ui::mrOk)) {
        p.PodzialPodstawy = k.wolnaPodstawa ? PodzialWolnejPodstawy(e, k.A, k.B) : k.segmentyPodstawy;
        p.PodzialWysokosci = d.PodzialLuku;
        p.PromienWewnetrzny = d.PromienWewnetrzny;
        if (k.D > 0) p.Wysokosc = d.PromienZewnetrzny;
        else p.Kat = d.Kat;
        p.Material = d.Material, p.Grubosc = d.Grubosc;
        elementow = static_cast<double>(p.PodzialPodstawy) * p.PodzialWysokosci;
      }
      break;
    }
    case KsztaltObszaru::Wycinek: {
      TFormWycinek d(e, k.A, k.B, k.C, k.bok.size());
      if ((przyjety = PokazDialogObszaru(e, d, false) == ui::mrOk)) {
        TParametryKola& kolo = o.Kolo;
        kolo.BezWachlarza = d.CheckBoxPodz.Checked() ? 0 : 1;
        kolo.Kat = d.Kat, kolo.PodzialLuku = d.PodzialLuku;
        kolo.PodzialPromienia = k.segmentyPodstawy;
        kolo.Promien = OdlegloscObszarKsztaltow(e, k.A, k.B);
        kolo.Material = p.Material = d.Material;
        kolo.Grubosc = p.Grubosc = d.Grubosc;
        elementow = static_cast<double>(kolo.PodzialLuku) * kolo.PodzialPromienia;
      }
      break;
    }
    case KsztaltObszaru::Czworokat:
      break;
  }
  return przyjety;
}

// Everything back as before the dialog: the parameters, the elements and
// nodes the mesh added (with their counts and flags), the apex, the lists.
bool WycofajKsztalt(Edytor& e, const WybranyKsztalt& k) {
  StanObszarow& o = e.Obszary;
  o.Obszar = k.przed, o.Kolo = k.przedKolo;
  e.ElementyPlaskie.resize(k.plaskich);
  e.WspolrzedneWezlow.resize(k.wezlow);
  // The counts too: the next node appended starts from the header's count.
  e.Naglowek().LiczbaWezlow = static_cast<std::int32_t>(k.wezlow);
  e.Naglowek().LiczbaPlaskich = static_cast<std::int32_t>(k.plaskich);
  for (auto* f : {&e.AktywneWezly, &e.WidoczneWezly, &e.UzyteWezly})
    if (f->size() > k.wezlow) f->resize(k.wezlow);
  for (auto* f : {&e.WidocznePlaskie, &e.DoWyboruPlaskie})
    if (f->size() > k.plaskich) f->resize(k.plaskich);
  e.WspolrzedneWezlow[k.C - 1] = k.wierzcholekC;
  e.ListaWezlow.clear();
  o.DrugaListaWezlow.clear();
  return false;
}

// The undo snapshot holds the apex where it was before a reshaping; a
// second side whose end moved gets its nodes straightened.
void ZapamietajPrzedSiatka(Edytor& e, const WybranyKsztalt& k) {
  const TWezel nowyC = e.WspolrzedneWezlow[k.C - 1];
  e.WspolrzedneWezlow[k.C - 1] = k.wierzcholekC;
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  e.WspolrzedneWezlow[k.C - 1] = nowyC;
  const TWezel& c = k.wierzcholekC;
  if (!k.wolnyBok && (nowyC.x != c.x || nowyC.y != c.y || nowyC.z != c.z))
    e.Obszary.Obszar.StanBoku = BokDoWyprostowania;
}

// The sector swept from the centre B to the rim, from B-A towards C; a zero
// angle or one over a full turn is refused with its message.
bool SiatkaWycinkaKsztaltu(Edytor& e, const WybranyKsztalt& k) {
  const TParametryKola& kolo = e.Obszary.Kolo;
  if (!(kolo.Kat > 0) || !std::isfinite(kolo.Kat)) return BladSiatki(e, "Kąt zerowy");
  if (kolo.Kat > 360) return BladSiatki(e, "Kąt większy od 360°");
  e.ListaWezlow.assign(k.podstawa.rbegin(), k.podstawa.rend());
  TMacierz3 rama{};
  NormalnaTrojkata(WspolrzedneWezla(e, k.B), WspolrzedneWezla(e, k.A), WspolrzedneWezla(e, k.C), rama);
  if (kolo.BezWachlarza && kolo.PodzialPromienia >= 2) {
    // The existing nodes on the closing radius, from the centre to C.
    SiatkaWycinka(e, rama, WezlyOdcinka(e, k.B, k.C));
  } else {
    DodajGrupeSiatki(e, "Kołowy");
    ObrotPromienia(e, rama);
  }
  e.ListaWezlow.clear();
  return e.ElementyPlaskie.size() > k.plaskich;
}

// The mesh of the shape on the sides' node lists; false when none was made.
bool ZbudujSiatkeKsztaltu(Edytor& e, const WybranyKsztalt& k) {
  StanObszarow& o = e.Obszary;
  e.ListaWezlow = k.podstawa;
  o.DrugaListaWezlow = k.bok;
  switch (o.Ksztalt) {
    case KsztaltObszaru::Trojkat:
      return SiatkaTrojkata(e, k.A, k.B, k.C);
    case KsztaltObszaru::Rownoleglobok:
      return SiatkaRownolegloboku(e, k.A, k.B, k.osie);
    case KsztaltObszaru::Lukowy: {
      // A band of no inner radius would fold its inner arc into one node.
      const double r = o.Obszar.PromienWewnetrzny;
      if (!(r > 0) || !std::isfinite(r)) return BladSiatki(e, "Promień nie może być zerem");
      return k.D > 0 ? SiatkaLukowaNaCzterechPunktach(e, k.A, k.B, k.C, k.D) : SiatkaLukowaNaPunktach(e, k.A, k.B, k.C);
    }
    case KsztaltObszaru::Wycinek:
      return SiatkaWycinkaKsztaltu(e, k);
    case KsztaltObszaru::Czworokat:
      break;
  }
  return false;
}

}  // namespace

bool WykonajSiatkeKsztaltu(Edytor& e) {
  WybranyKsztalt k;
  if (!WezNarozniki(e, k)) return false;
  double elementow = 0;
  const bool przyjety = ZapytajOKsztalt(e, k, elementow);
  k.plaskich = e.ElementyPlaskie.size(), k.wezlow = e.WspolrzedneWezlow.size();
  if (!przyjety || !WLimicieSiatki(e, elementow)) return WycofajKsztalt(e, k);
  ZapamietajPrzedSiatka(e, k);
  if (!ZbudujSiatkeKsztaltu(e, k)) return WycofajKsztalt(e, k);
  e.ListaWezlow.clear();
  e.Obszary.DrugaListaWezlow.clear();
  return ZapiszSiatke(e);
}

namespace {

const ui::FormRegistration kRejestracjaLiniiPodzialu{"Tobrin6", "TFormNowaLinia", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormNowaLinia>(e); });
}};

}  // namespace

std::unique_ptr<ui::FormSample> ProbkaObszaru(std::function<std::unique_ptr<ui::Form>(Edytor&)> zrob) {
  return ui::MakeSample<Edytor>([&zrob](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Plyta;
    const double xy[5][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {4, 4}};
    for (const auto& p : xy) {
      TWezel w{};
      w.x = p[0], w.y = p[1];
      e.WspolrzedneWezlow.push_back(w);
    }
    e.Naglowek().LiczbaWezlow = 5;
    return zrob(e);
  });
}

namespace {

const ui::FormRegistration kRejestracjaTrojkata{"Tobrin6", "TFormTrojkat", [] {
  return ProbkaObszaru([](Edytor& e) { return std::make_unique<TFormTrojkat>(e, 1, 2, 3, 2, 2); });
}};
const ui::FormRegistration kRejestracjaRombu{"Tobrin6", "TFormRomb", [] {
  return ProbkaObszaru([](Edytor& e) { return std::make_unique<TFormRomb>(e, 1, 2, 3, 2, 2, TParametryObszaru{}); });
}};
const ui::FormRegistration kRejestracjaWycinka{"Tobrin6", "TFormWycinek", [] {
  return ProbkaObszaru([](Edytor& e) { return std::make_unique<TFormWycinek>(e, 1, 2, 4, 2); });
}};
const ui::FormRegistration kRejestracjaKola{"Tobrin6", "TFormKolo", [] {
  return ProbkaObszaru([](Edytor& e) { return std::make_unique<TFormKolo>(e); });
}};
const ui::FormRegistration kRejestracjaLukuTrzechPunktow{"Tobrin6", "TFormLukowy/trzy punkty", [] {
  return ProbkaObszaru([](Edytor& e) { return std::make_unique<TFormLukowy>(e, 1, 2, 3); });
}};
const ui::FormRegistration kRejestracjaLukuCzterechNaroznikow{"Tobrin6", "TFormLukowy/cztery narożniki", [] {
  return ProbkaObszaru([](Edytor& e) { return std::make_unique<TFormLukowy>(e, 1, 2, 3, 4); });
}};

}  // namespace

}  // namespace qd6::edytor
