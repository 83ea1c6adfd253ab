#include "editor/okno/siatka/obszar_czworokata.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/liczby.h"
#include "common/rekordy_plikow.h"
#include "editor/cofanie.h"
#include "editor/geometria.h"
#include "editor/plaskie.h"
#include "editor/okno/siatka/obszar_ksztaltow.h"
#include "editor/okno/siatka/obszar_prostokata.h"
#include "editor/okno/edycja/odczyty_wspolrzednych.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/porady.h"
#include "editor/okno/edycja/dialog_przesuwu.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/edycja/przeksztalcenia.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

namespace {

double Odleglosc(const Edytor& e, std::int32_t a, std::int32_t b) {
  const TPunkt3 p = WspolrzedneWezla(e, a), q = WspolrzedneWezla(e, b);
  return std::hypot(q.x - p.x, q.y - p.y, q.z - p.z);
}

}  // namespace

TFormCzworoBok::TFormCzworoBok(Edytor& e, const std::array<std::int32_t, 4>& rogi, std::size_t wezlyPodstawy,
                               std::size_t wezlyBoku)
    : TFormObszaru(e, "TFormCzworoBok", "Czworokąt", 210), rogi_(rogi), wezlyPodstawy_(wezlyPodstawy),
      wezlyBoku_(wezlyBoku), stalaPodstawa_(StalaPodstawa(e, rogi[0], rogi[1], wezlyPodstawy)) {
  GroupBoxPodzial.SetCaption(" Podział ");
  LabelT.SetCaption("wysokości (T)");
  EditT.SetHint("Liczba podziału wysokości");
  LabelB.SetCaption("podstawy (A-B)");
  EditB.SetHint("Liczba podziału podstawy");
  Domyslne(true);
  CheckBoxRowno.SetCaption("CD tak jak podstawa");
  CheckBoxRowno.SetChecked(true);
  GroupBoxPrzesun.SetCaption(" Przesuń ");
  ui::SpeedButton* przyciski[] = {&SpeedButtonA, &SpeedButtonB, &SpeedButtonC, &SpeedButtonD};
  const char* opisy[] = {"węzeł A", "węzeł B", "węzeł C", "węzeł D"};
  const char* podpowiedzi[] = {"Narożnik A", "Narożnik B", "Narożnik C", "Narożnik D"};
  for (int i = 0; i < 4; ++i) {
    przyciski[i]->SetCaption(opisy[i]);
    przyciski[i]->SetHint(podpowiedzi[i]);
    przyciski[i]->OnClick = [this, i](ui::Component*) { PrzesunRog(i); };
  }
  CheckBoxPokaz.SetCaption("Pokaż współrzędne");
  CheckBoxPokaz.SetHint("odczytanych węzłów");
  CheckBoxPokaz.SetChecked(true);
  for (ui::CheckBox* c : {&CheckBoxRowno, &CheckBoxPokaz}) c->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  // The divisions take digits only; "Zakończ Enterem" shows while one is
  // typed, Enter hides it and gives the focus to OK.
  LabelEnter.SetCaption("Zakończ Enterem");
  LabelEnter.SetVisible(false);
  PolaPodzialow(e_, {EditT, UpDownT, wezlyBoku_ > 2}, {EditB, UpDownB, stalaPodstawa_}, LabelEnter, ButtonOK);
  CzworokatObszaru_ = true;
  UlozWspolne([this] {
    if (!PodzialyNiezerowe(e_, EditB, EditT)) return false;
    // Without "Pokaż współrzędne" the corners' coordinate read-outs leave
    // the sketch.
    if (!CheckBoxPokaz.Checked())
      std::erase_if(e_.Opisy.OdczytyRysunku,
                    [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytWspolrzednych && o.Klucz == 0; });
    return true;
  });
  ComboBoxMat.SetHint("Materiał czworokąta");
  ComboBoxGr.SetHint("Grubość czworokąta");
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Czworobok", "Czworobok");
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  // The first region of a new model: its material and thickness are the
  // wizard's.
  if (e.LiczbaWezlow() == 4) BezMaterialuIGrubosci();
  // The divisions, the same division of C-D, the coordinates shown and the
  // corners' moves at the left; the Enter prompt under the material and
  // thickness.
  Opisz(ui::Column{ui::Group(GroupBoxPodzial, {WierszPola(LabelT, nullptr, EditT, &UpDownT),
                                               WierszPola(LabelB, nullptr, EditB, &UpDownB)}),
                   &CheckBoxRowno, &CheckBoxPokaz,
                   ui::Group(GroupBoxPrzesun, ui::Row{&SpeedButtonA, &SpeedButtonB, &SpeedButtonC, &SpeedButtonD})},
        SpeedButtonHelp, {&LabelEnter});
}

// The height: the second side's own segments, else the mean of the two
// sides B-C and A-D in cells of Y; the base: its own segments, else as the
// dialog opens the segment's division by the cell of its slope on the
// sketch, after a corner moved its length in cells of X.
void TFormCzworoBok::Domyslne(bool otwarcie) {
  const TNaglowekZadania& h = e_.Naglowek();
  const double ky = h.OczkoY > 0 ? h.OczkoY : 0.5;
  const auto [A, B, C, D] = rogi_;
  const std::int32_t t = wezlyBoku_ > 2 ? static_cast<std::int32_t>(wezlyBoku_) - 1
                                        : static_cast<std::int32_t>((Odleglosc(e_, A, D) + Odleglosc(e_, B, C)) / 2 / ky) + 1;
  const std::int32_t b = stalaPodstawa_ ? static_cast<std::int32_t>(wezlyPodstawy_) - 1
                                        : PodzialWolnejPodstawy(e_, A, B, otwarcie);
  EditT.SetText(std::to_string(t));
  EditB.SetText(std::to_string(b));
}

// One corner moved in the node-move dialog (the region dialog hidden
// meanwhile); the node stays moved whatever becomes of the region. A moved
// A or B re-spaces the base's inner nodes evenly on its new line.
void TFormCzworoBok::PrzesunRog(int rog) {
  const std::int32_t wezel = rogi_[rog];
  if (wezel < 1 || wezel > e_.LiczbaWezlow()) return;
  SetVisible(false);
  const std::vector<std::int32_t> zbior = e_.ZbiorWyboru;
  TFormPrzesunWez d(e_, {wezel});
  const bool ok = d.ShowModal() == ui::mrOk;
  if (ok) {
    e_.ZbiorWyboru = {wezel};
    if (rog <= 1 && Podstawa.size() > 2) {
      const TWezel& a = e_.WspolrzedneWezlow[Podstawa.front() - 1];
      TWezel pa = a, pb = e_.WspolrzedneWezlow[Podstawa.back() - 1];
      // The moved corner's new place first, then the inner nodes between.
      TPrzesuniecieWezlow p = d.Przesuniecie;
      TWezel& w = rog == 0 ? pa : pb;
      if (p.Przyrosty) w = {w.x + p.x, w.y + p.y, w.z + p.z};
      else w = {p.x, p.y, p.z};
      const std::size_t n = Podstawa.size();
      for (std::size_t i = 1; i + 1 < n; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(n - 1);
        e_.WspolrzedneWezlow[Podstawa[i] - 1] = {pa.x + t * (pb.x - pa.x), pa.y + t * (pb.y - pa.y),
                                                 pa.z + t * (pb.z - pa.z)};
      }
    }
    PrzesunWezly(e_, d.Przesuniecie);
    Przesuniety[rog] = true;
    Domyslne(false);
  }
  e_.ZbiorWyboru = zbior;
  SetVisible(true);
  ButtonOK.SetFocus();
}

bool WykonajSiatkeObszaru(Edytor& e) {
  if (e.Obszary.Ksztalt != KsztaltObszaru::Czworokat) return WykonajSiatkeKsztaltu(e);
  std::vector<TPunktWyboru>& pw = e.Edycja.PunktyWyboru;
  if (pw.size() < 3) return false;
  for (std::size_t i = 0; i < std::min<std::size_t>(pw.size(), 4); ++i)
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
  if (pw.size() < 4) return false;
  const std::array<std::int32_t, 4> rogi = {pw[0].Numer, pw[1].Numer, pw[2].Numer, pw[3].Numer};
  // The sides as they stand: a side with inner nodes keeps them.
  const ListaNumerow podstawa = WezlyOdcinka(e, rogi[0], rogi[1]);
  const ListaNumerow bok = WezlyOdcinka(e, rogi[1], rogi[2]);
  // The four corners stay picked while the dialog asks, so the sketch
  // shows the closed region (and its corners' coordinates) under it.
  pw.resize(4);
  TFormCzworoBok d(e, rogi, podstawa.size(), bok.size());
  d.Podstawa = podstawa;
  // The first region of a model of its four corners opens in the middle.
  const bool ok = PokazDialogObszaru(e, d, e.LiczbaWezlow() == 4) == ui::mrOk;
  pw.clear();
  if (!ok) return false;
  TParametryObszaru& p = e.Obszary.Obszar;
  const TParametryObszaru przed = p;
  p.StanPodstawy = podstawa.size() > 2 ? BokZWezlami : BokWolny;
  p.StanBoku = bok.size() > 2 ? BokZWezlami : BokWolny;
  // A side whose end moved gets its inner nodes back onto its line.
  const auto& m = d.Przesuniety;
  if (podstawa.size() > 2 && (m[0] || m[1])) p.StanPodstawy = BokDoWyprostowania;
  if (bok.size() > 2 && (m[1] || m[2])) p.StanBoku = BokDoWyprostowania;
  p.PodzialPodstawy = StalaPodstawa(e, rogi[0], rogi[1], podstawa.size()) ? static_cast<std::int32_t>(podstawa.size()) - 1
                                                                          : PodzialZPola(e, d.EditB.Text());
  p.PodzialWysokosci = bok.size() > 2 ? static_cast<std::int32_t>(bok.size()) - 1 : PodzialZPola(e, d.EditT.Text());
  p.BokCDRowny = d.CheckBoxRowno.Checked() ? 0 : 1;
  p.PokazWspolrzedne = d.CheckBoxPokaz.Checked() ? 1 : 0;
  p.Material = d.Material, p.Grubosc = d.Grubosc;
  e.ListaWezlow = podstawa;
  e.Obszary.DrugaListaWezlow = bok;
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  const std::size_t plaskich = e.ElementyPlaskie.size(), wezlow = e.WspolrzedneWezlow.size();
  if (!SiatkaCzworoboku(e, rogi)) {
    p = przed;
    e.ElementyPlaskie.resize(plaskich);
    e.WspolrzedneWezlow.resize(wezlow);
    e.ListaWezlow.clear();
    e.Obszary.DrugaListaWezlow.clear();
    return false;
  }
  return ZapiszSiatke(e);
}

bool PierwszyObszarZPunktow(Edytor& e) {
  std::vector<TPunktWyboru>& pw = e.Edycja.PunktyWyboru;
  const std::size_t rogi = e.Obszary.Ksztalt == KsztaltObszaru::Trojkat ? 3 : 4;
  if (e.LiczbaWezlow() != 0 || pw.size() < rogi) return false;
  pw.resize(rogi);
  for (TPunktWyboru& p : pw) p.Numer = DopiszWezel(e, {p.x, p.y, p.z});
  e.Obszary.Obszar.Material = e.Obszary.Obszar.Grubosc = 1;
  if (WykonajSiatkeObszaru(e)) return true;
  // Nothing meshed: the corners go with the region.
  pw.clear();
  WyczyscSiatke(e);
  return false;
}

namespace {

const ui::FormRegistration kRejestracjaCzworoboku{"Tobrin6", "TFormCzworoBok", [] {
  return ProbkaObszaru([](Edytor& e) {
    return std::make_unique<TFormCzworoBok>(e, std::array<std::int32_t, 4>{1, 2, 3, 4}, 2, 2);
  });
}};

}  // namespace

}  // namespace qd6::edytor
