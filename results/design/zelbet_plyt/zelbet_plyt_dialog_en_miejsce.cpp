// The beam place of the EN plate data dialog: a beam in the plate whose
// segments all lie in the designed region takes the concrete, steel, bars,
// covers and situation that the dialog changes.
#include <cmath>
#include <vector>

#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

// A segment without its first element makes the segment file invalid; it
// is removed and nothing is linked.
void TFormDaneZelbEN::CzytajMiejsceBelki() {
  numerMiejsca_ = 0;
  zmianaMiejsca_ = false;
  const PlikZadania zbd = w_.Plik("ZBD", sizeof(TOdcinekBelki));
  if (!zbd.Istnieje()) return;
  std::vector<TOdcinekBelki> odcinki;
  if (!CzytajPlik(w_, zbd, odcinki)) return;
  std::int32_t numer = 0;
  for (const TOdcinekBelki& o : odcinki) {
    if (o.Element1 == 0) {
      static_cast<void>(UsunPlik(w_, zbd));  // its message is shown
      return;
    }
    if (!ElementPlaskiWidoczny(w_, o.Element1) || !ElementPlaskiWidoczny(w_, o.Element2)) return;
    numer = o.Miejsce;
  }
  const PlikZadania zbb = w_.Plik("ZBB", sizeof(TZbrojenieBelki));
  if (numer <= 0 || !zbb.Istnieje()) return;
  std::vector<TZbrojenieBelki> miejsca;
  if (!CzytajPlik(w_, zbb, miejsca) || static_cast<std::size_t>(numer) > miejsca.size()) return;
  miejsce_ = miejsca[static_cast<std::size_t>(numer - 1)];
  numerMiejsca_ = numer;
}

void TFormDaneZelbEN::ZmienMiejsce(const std::function<void(TZbrojenieBelki&)>& zmiana) {
  if (numerMiejsca_ <= 0 || wypelnianie_) return;
  zmiana(miejsce_);
  zmianaMiejsca_ = true;
}

bool TFormDaneZelbEN::WarstwaMiejsca(int k) const { return (k % 2 == 0) == (miejsce_.KierunekX != 0); }

void TFormDaneZelbEN::ZapiszMiejsceBelki() {
  const PlikZadania zbb = w_.Plik("ZBB", sizeof(TZbrojenieBelki));
  if (!zmianaMiejsca_ || numerMiejsca_ <= 0 || !zbb.Istnieje()) return;
  (void)ZapisUdany(w_, zbb, zbb.Zapisz(numerMiejsca_ - 1, miejsce_));  // its message is shown
  zmianaMiejsca_ = false;
}

}  // namespace qd6::wyniki
