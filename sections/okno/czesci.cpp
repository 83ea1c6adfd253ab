// Parts of the multi-part pages: the composite section ("Złożone") made of
// sections built on the other pages, the free figures drawn on the sketch
// ("Dowolne"), and the rib of the ribbed plate ("Użebrowanie").
#include <algorithm>
#include <cmath>
#include <cstring>

#include "komunikaty/komunikat.h"
#include "sections/okno/okno_sekvio.h"
#include "sections/okno/rysunek.h"

namespace qd6::sekvio {

namespace {
// A part taken from another page starts at its own origin, unturned.
Rekord NowaCzesc(const Rekord& r) {
  Rekord c = r;
  c.PunktWstawienia[0] = c.PunktWstawienia[1] = 0;
  c.KatObrotu = 0;
  c.LiczbaCzesci = 0;
  return c;
}
}  // namespace

void TSekvio::PokazCzesci() {
  const int strona = PageControl1.ActivePageIndex();
  ListBoxCzesci.Items().Clear();
  if (strona != 5) return;
  for (int i = 1; i <= st_.LiczbaCzesci && i < static_cast<int>(st_.CzesciPrzekroju.size()); ++i)
    ListBoxCzesci.Items().Add(std::to_string(i) + ". " +
                              qd6::sekvio::Opis(st_.CzesciPrzekroju[static_cast<std::size_t>(i)].Parametry));
  ListBoxCzesci.SetItemIndex(st_.AktywnaCzesc - 1);
  const bool waga = st_.Okno.WagaEWidoczna && st_.AktywnaCzesc > 0;
  LabelE_E.SetVisible(waga);
  EditE_E.SetVisible(waga);
}

void TSekvio::ButtonDodajCzescClick() {
  if (!jestOstatni_) {
    Komunikat(KomunikatInformacja, "Najpierw zbuduj przekrój na innej stronie", "", "OK");
    return;
  }
  if (st_.AktywnaCzesc == 0 || st_.RodzajPrzekroju != StronaPrzekroju::Zlozone) {
    st_.CzesciPrzekroju.resize(1);
    st_.LiczbaCzesci = 0;
  }
  ++st_.LiczbaCzesci;
  Element(st_, static_cast<std::size_t>(st_.LiczbaCzesci)) = NowaCzesc(ostatniPrzekroj_);
  st_.CzesciPrzekroju.resize(static_cast<std::size_t>(st_.LiczbaCzesci) + 1);
  st_.AktywnaCzesc = st_.LiczbaCzesci;
  WymusPrzebudowe();
  PokazCzesci();
}

void TSekvio::ButtonUsunCzescClick() {
  const int a = st_.AktywnaCzesc;
  if (a < 1 || a > st_.LiczbaCzesci || a >= static_cast<int>(st_.CzesciPrzekroju.size())) return;
  st_.CzesciPrzekroju.erase(st_.CzesciPrzekroju.begin() + a);
  --st_.LiczbaCzesci;
  st_.AktywnaCzesc = std::min(a, st_.LiczbaCzesci);
  if (st_.LiczbaCzesci == 0) {
    st_.CzesciPrzekroju.resize(1);
    std::memset(static_cast<void*>(&st_.CzesciPrzekroju[0]), 0, sizeof(Rekord));
    std::memset(static_cast<void*>(&st_.ParametryPrzekroju), 0, sizeof(Parametry));
    st_.PoprzednieParametry = st_.ParametryPrzekroju;
    PaintBoxSzkic.Invalidate();
    PokazWyniki();
  } else {
    WymusPrzebudowe();
  }
  PokazCzesci();
}

void TSekvio::ListBoxCzesciClick() {
  st_.AktywnaCzesc = ListBoxCzesci.ItemIndex() + 1;
  if (st_.AktywnaCzesc > 0 && st_.AktywnaCzesc < static_cast<int>(st_.CzesciPrzekroju.size())) {
    const double w = st_.CzesciPrzekroju[static_cast<std::size_t>(st_.AktywnaCzesc)].Parametry.WagaE;
    przebudowa_ = true;
    EditE_E.SetText(FormatujWymiar(0, 0, 0, w == 0 ? 1.0 : w));
    przebudowa_ = false;
  }
  PokazCzesci();
}

void TSekvio::ButtonZebroClick() {
  if (!jestOstatni_) {
    Komunikat(KomunikatInformacja, "Najpierw zbuduj przekrój na innej stronie", "", "OK");
    return;
  }
  st_.CzesciPrzekroju.resize(3);
  st_.CzesciPrzekroju[2] = NowaCzesc(ostatniPrzekroj_);
  st_.LiczbaCzesci = 2;
  st_.AktywnaCzesc = 2;
  WymusPrzebudowe();
}

// ------------------------------------------------------------ free figures --

void TSekvio::ButtonNowaFiguraClick() {
  // A figure that crosses itself is not kept.
  std::vector<TPunktP> f;
  for (const auto& p : st_.PunktyFigur)
    if (p.Figura == numerFigury_) f.push_back({p.x, p.y});
  if (numerFigury_ > 0 && WielokatSamoprzecinajacy(f)) {
    Komunikat(KomunikatBlad, "Zarys przekroju przecina się sam ze sobą", "", "OK", "Figura została usunięta");
    st_.PunktyFigur.erase(std::remove_if(st_.PunktyFigur.begin(), st_.PunktyFigur.end(),
                                        [this](const TPunktFigury& p) { return p.Figura == numerFigury_; }),
                         st_.PunktyFigur.end());
    st_.JestPunktyFigur = !st_.PunktyFigur.empty();
    WymusPrzebudowe();
  }
  ++numerFigury_;
  st_.AktywnaCzesc = numerFigury_;
}

void TSekvio::ButtonUsunFiguryClick() {
  st_.PunktyFigur.clear();
  st_.PolozeniaFigur.clear();
  st_.JestPunktyFigur = false;
  numerFigury_ = 0;
  st_.AktywnaCzesc = 0;
  WymusPrzebudowe();
}

void TSekvio::DodajPunktFigury(int x, int y) {
  // Screen to model: the inverse of the sketch transform in force; an empty
  // sketch counts a pixel as a millimetre about the box centre.
  double mx = 0, my = 0;
  const double k = st_.PowiekszenieSzkicu * st_.SkalaSzkicu;
  if (st_.PunktyFigur.empty() || k <= 0 || k > 1e9) {
    mx = x - PaintBoxSzkic.Width() / 2.0;
    my = PaintBoxSzkic.Height() / 2.0 - y;
  } else {
    const int h = PaintBoxSzkic.Height();
    mx = (x - st_.WysrodkowanieX - st_.PrzesuniecieSzkicuX) / k + st_.MinimumSzkicuX;
    my = (h + st_.PrzesuniecieSzkicuY - st_.WysrodkowanieY - y) / k + st_.MinimumSzkicuY;
  }
  TPunktFigury p;
  p.x = std::round(mx);
  p.y = std::round(my);
  p.Figura = numerFigury_;
  p.Pelna = RadioGroupFigura.ItemIndex() == 1 ? 0 : 1;
  st_.PunktyFigur.push_back(p);
  int w = 0;
  for (const auto& q : st_.PunktyFigur) w += q.Figura == numerFigury_ ? 1 : 0;
  st_.JestPunktyFigur = true;
  if (w >= 3) WymusPrzebudowe();
  PaintBoxSzkic.Invalidate();
}

}  // namespace qd6::sekvio
