// The continuous-load types of the task offered again: "Pokaż typ" of 3-D
// objects and the "Ciśnienia" ("Ciągłe" in plates) choice list, whose
// double click lays the chosen type on the elements picked next.
#include <string>
#include <vector>

#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/okno/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"

namespace qd6::edytor {

void ObciazeniaOkna::UstawMenuTypowCiaglych(Edytor& e) {
  std::vector<TTypObcCiaglego> typy;
  // A damaged type file offers its whole records only.
  (void)CzytajRekordy(e.Pliki().TYC, typy);
  std::vector<std::string> opisy;
  for (const TTypObcCiaglego& t : typy) opisy.push_back(t.Opis.Tekst());
  UstawPodmenuNumerowane(PokazTypCis, opisy, [this](std::int32_t numer) { PokazTypCiaglego(e_, numer); });
  PokazTypCis.SetVisible(!typy.empty() && e.Naglowek().TypModelu == 10);
  ui::Strings& lista = okno_.ListaWyboru->ListBoxWybor.Items();
  lista.Clear();
  if (typy.empty()) return;
  for (std::size_t n = 1; n <= typy.size(); ++n) lista.Add(std::to_string(n) + "." + typy[n - 1].Opis.Tekst());
  okno_.ListaWyboru->UstawListeWyboru(e.Naglowek().TypModelu == 9 ? "Ciągłe" : "Ciśnienia");
}

bool ObciazeniaOkna::WybierzTypCiaglegoZListy(Edytor& e, std::int32_t numer) {
  if (e.AktualnySchemat < 1) return false;
  std::vector<TTypObcCiaglego> typy;
  (void)CzytajRekordy(e.Pliki().TYC, typy);
  if (numer < 1 || numer > static_cast<std::int32_t>(typy.size())) return false;
  okno_.KoniecTrybuEdycji(false, false);
  BiezacyTypCiaglego = typy[numer - 1];
  // The full range of loads is left; the value rule stays the last one.
  SpeedButtonObc.SetDown(false);
  return WybierzElementyCisnien(e, StanCiaglego);
}

}  // namespace qd6::edytor
