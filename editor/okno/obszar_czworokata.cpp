#include "editor/okno/obszar_czworokata.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/liczby.h"
#include "common/rekordy_plikow.h"
#include "editor/cofanie.h"
#include "editor/geometria.h"
#include "editor/okno/obszar_ksztaltow.h"
#include "editor/okno/obszar_prostokata.h"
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
    : TFormObszaru(e, "TFormCzworoBok", "Czworokąt", 170) {
  const TNaglowekZadania& h = e.Naglowek();
  const double kx = h.OczkoX > 0 ? h.OczkoX : 0.5, ky = h.OczkoY > 0 ? h.OczkoY : 0.5;
  const auto [A, B, C, D] = rogi;
  // The height: the second side's own segments, else the mean of the two
  // sides B-C and A-D in cells of Y; the base: its own segments, else its
  // length in the mean cell.
  const std::int32_t t = wezlyBoku > 2 ? static_cast<std::int32_t>(wezlyBoku) - 1
                                       : static_cast<std::int32_t>((Odleglosc(e, A, D) + Odleglosc(e, B, C)) / 2 / ky) + 1;
  const std::int32_t b = wezlyPodstawy > 2 ? static_cast<std::int32_t>(wezlyPodstawy) - 1
                                           : static_cast<std::int32_t>(2 * Odleglosc(e, A, B) / (kx + ky)) + 1;
  GroupBoxPodzial.SetBounds(8, 8, 200, 90);
  GroupBoxPodzial.SetCaption(" Podział ");
  LabelT.SetBounds(8, 22, 100, 16);
  LabelT.SetCaption("wysokości (T)");
  EditT.SetBounds(112, 20, 76, 21);
  EditT.SetText(std::to_string(t));
  EditT.SetHint("Liczba podziału wysokości");
  LabelB.SetBounds(8, 52, 100, 16);
  LabelB.SetCaption("podstawy (A-B)");
  EditB.SetBounds(112, 50, 76, 21);
  EditB.SetText(std::to_string(b));
  EditB.SetHint("Liczba podziału podstawy");
  CheckBoxRowno.SetBounds(8, 104, 200, 20);
  CheckBoxRowno.SetCaption("CD tak jak podstawa");
  CheckBoxRowno.SetChecked(true);
  UlozWspolne(130, [this] { return PodzialyNiezerowe(EditB, EditT); });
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
    return BladSiatki("Trzy węzły na prostej");
  }
  if (pw.size() < 4) return false;
  const std::array<std::int32_t, 4> rogi = {pw[0].Numer, pw[1].Numer, pw[2].Numer, pw[3].Numer};
  pw.clear();
  // The sides as they stand: a side with inner nodes keeps them.
  const ListaNumerow podstawa = WezlyOdcinka(e, rogi[0], rogi[1]);
  const ListaNumerow bok = WezlyOdcinka(e, rogi[1], rogi[2]);
  TFormCzworoBok d(e, rogi, podstawa.size(), bok.size());
  if (d.ShowModal() != ui::mrOk) return false;
  TParametryObszaru& p = e.Obszary.Obszar;
  const TParametryObszaru przed = p;
  p.StanPodstawy = podstawa.size() > 2 ? BokZWezlami : BokWolny;
  p.StanBoku = bok.size() > 2 ? BokZWezlami : BokWolny;
  p.PodzialPodstawy = podstawa.size() > 2 ? static_cast<std::int32_t>(podstawa.size()) - 1 : PodzialZPola(d.EditB.Text());
  p.PodzialWysokosci = bok.size() > 2 ? static_cast<std::int32_t>(bok.size()) - 1 : PodzialZPola(d.EditT.Text());
  p.BokCDRowny = d.CheckBoxRowno.Checked() ? 0 : 1;
  p.Material = d.Material, p.Grubosc = d.Grubosc;
  e.ListaWezlow = podstawa;
  e.Obszary.DrugaListaWezlow = bok;
  if (e.NumerKroku == 0) ZapamietajKrok();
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

}  // namespace qd6::edytor
