// Plane elements copied by a repeated translation.
#include "editor/okno/siatka/powiel_plaskie.h"

#include <algorithm>
#include <cmath>

#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/model.h"
#include "editor/okno/okno_dane.h"
#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

bool ZapiszPowielenieMotywu(Edytor& e, TPowielenie p, bool plaskie) {
  if (!plaskie) return ZapiszPowielenie(e, std::move(p));
  if (!p.Wykonane) return false;
  if (p.Zapisane) return true;
  // The bars first: the mesh finish writes the rest and the one undo step,
  // which takes back the data copied too.
  e.Naglowek().ModelZmieniony = 1;
  if (!ZapiszPrety(e).empty()) return false;
  const std::int32_t krok = e.NumerKroku;
  if (!ZapiszSiatke(e)) return false;
  DolaczDoKroku(e, std::move(p.Przed), krok);
  return true;
}

std::int32_t PowielPlaskie(Edytor& e, const std::vector<std::int32_t>& elementy) {
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  TPowielenie p = PowielMotyw(e, {}, elementy);
  const std::int32_t n = p.Plaskie;
  if (n > 0) ZapiszPowielenieMotywu(e, std::move(p), true);
  return n;
}

bool PowielPretyIPlaskie(Edytor& e, const std::vector<std::int32_t>& prety, const std::vector<std::int32_t>& plaskie) {
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  return ZapiszPowielenieMotywu(e, PowielMotyw(e, prety, plaskie), true);
}

PowielPlaskieOkna::PowielPlaskieOkna(TFormDane& okno, Edytor& e)
    : PowielPlaskieMenu(&okno.EdycjaGeometrii->PopupMenuPlyty, "PowielPlaskie", "Powiel elementy"),
      Powielanie(&okno.EdycjaGeometrii->PopupMenuElem, "PowielElementy", "Powielanie.."),
      okno_(okno),
      e_(e) {
  ui::PopupMenu& menu = okno.EdycjaGeometrii->PopupMenuPlyty;
  popupPoprzedni_ = menu.OnPopup;
  menu.OnPopup = [this](ui::Component* c) {
    if (popupPoprzedni_) popupPoprzedni_(c);
    const std::int32_t N = LiczbaZywychPlaskich(e_);
    PowielPlaskieMenu.SetVisible(N > 0 && (e_.zadanie.Naglowek.LiczbaPretow <= 0 || okno_.TylkoPlyty.Checked()));
  };
  // "Powielanie.." of the element-kind menu of a shell with bars and plane
  // elements, and "Powiel elementy": the duplication command, whose motif
  // takes both kinds.
  Powielanie.OnClick = [this](ui::Component*) { okno_.EdycjaGeometrii->RozpocznijPowielanie(); };
  PowielPlaskieMenu.OnClick = [this](ui::Component*) { okno_.EdycjaGeometrii->RozpocznijPowielanie(); };
}

}  // namespace qd6::edytor
