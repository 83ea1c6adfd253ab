// Parts of the multi-part pages: the composite section ("Złożone") made of
// sections built on the other pages, the free figures drawn on the sketch
// ("Dowolne"), and the rib of the ribbed plate ("Użebrowanie").
#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/komunikat.h"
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
  auto& st = Sekvio();
  const int strona = PageControl1.ActivePageIndex();
  ListBoxCzesci.Items().Clear();
  if (strona != 5) return;
  for (int i = 1; i <= st.LiczbaCzesci && i < static_cast<int>(st.CzesciPrzekroju.size()); ++i)
    ListBoxCzesci.Items().Add(std::to_string(i) + ". " +
                              qd6::sekvio::Opis(st.CzesciPrzekroju[static_cast<std::size_t>(i)].Parametry));
  ListBoxCzesci.SetItemIndex(st.AktywnaCzesc - 1);
  const bool waga = st.Okno.WagaEWidoczna && st.AktywnaCzesc > 0;
  LabelE_E.SetVisible(waga);
  EditE_E.SetVisible(waga);
}

void TSekvio::ButtonDodajCzescClick() {
  auto& st = Sekvio();
  if (!jestOstatni_) {
    Komunikat(KomunikatInformacja, "Najpierw zbuduj przekrój na innej stronie", "", "OK");
    return;
  }
  if (st.AktywnaCzesc == 0 || st.RodzajPrzekroju != 5) {
    st.CzesciPrzekroju.resize(1);
    st.LiczbaCzesci = 0;
  }
  ++st.LiczbaCzesci;
  Element(static_cast<std::size_t>(st.LiczbaCzesci)) = NowaCzesc(ostatniPrzekroj_);
  st.CzesciPrzekroju.resize(static_cast<std::size_t>(st.LiczbaCzesci) + 1);
  st.AktywnaCzesc = st.LiczbaCzesci;
  WymusPrzebudowe();
  PokazCzesci();
}

void TSekvio::ButtonUsunCzescClick() {
  auto& st = Sekvio();
  const int a = st.AktywnaCzesc;
  if (a < 1 || a > st.LiczbaCzesci || a >= static_cast<int>(st.CzesciPrzekroju.size())) return;
  st.CzesciPrzekroju.erase(st.CzesciPrzekroju.begin() + a);
  --st.LiczbaCzesci;
  st.AktywnaCzesc = std::min(a, st.LiczbaCzesci);
  if (st.LiczbaCzesci == 0) {
    st.CzesciPrzekroju.resize(1);
    std::memset(static_cast<void*>(&st.CzesciPrzekroju[0]), 0, sizeof(Rekord));
    std::memset(static_cast<void*>(&st.ParametryPrzekroju), 0, sizeof(Parametry));
    st.PoprzednieParametry = st.ParametryPrzekroju;
    PaintBoxSzkic.Invalidate();
    PokazWyniki();
  } else {
    WymusPrzebudowe();
  }
  PokazCzesci();
}

void TSekvio::ListBoxCzesciClick() {
  auto& st = Sekvio();
  st.AktywnaCzesc = ListBoxCzesci.ItemIndex() + 1;
  if (st.AktywnaCzesc > 0 && st.AktywnaCzesc < static_cast<int>(st.CzesciPrzekroju.size())) {
    const double w = st.CzesciPrzekroju[static_cast<std::size_t>(st.AktywnaCzesc)].Parametry.WagaE;
    przebudowa_ = true;
    EditE_E.SetText(FormatujWymiar(0, 0, 0, w == 0 ? 1.0 : w));
    przebudowa_ = false;
  }
  PokazCzesci();
}

void TSekvio::ButtonZebroClick() {
  auto& st = Sekvio();
  if (!jestOstatni_) {
    Komunikat(KomunikatInformacja, "Najpierw zbuduj przekrój na innej stronie", "", "OK");
    return;
  }
  st.CzesciPrzekroju.resize(3);
  st.CzesciPrzekroju[2] = NowaCzesc(ostatniPrzekroj_);
  st.LiczbaCzesci = 2;
  st.AktywnaCzesc = 2;
  WymusPrzebudowe();
}

// ------------------------------------------------------------ free figures --

void TSekvio::ButtonNowaFiguraClick() {
  auto& st = Sekvio();
  // A figure that crosses itself is not kept.
  std::vector<TPunktP> f;
  for (const auto& p : st.PunktyFigur)
    if (p.Figura == numerFigury_) f.push_back({p.x, p.y});
  if (numerFigury_ > 0 && WielokatSamoprzecinajacy(f)) {
    Komunikat(KomunikatBlad, "Zarys przekroju przecina się sam ze sobą", "", "OK", "Figura została usunięta");
    st.PunktyFigur.erase(std::remove_if(st.PunktyFigur.begin(), st.PunktyFigur.end(),
                                        [this](const TPunktFigury& p) { return p.Figura == numerFigury_; }),
                         st.PunktyFigur.end());
    st.JestPunktyFigur = !st.PunktyFigur.empty();
    WymusPrzebudowe();
  }
  ++numerFigury_;
  st.AktywnaCzesc = numerFigury_;
}

void TSekvio::ButtonUsunFiguryClick() {
  auto& st = Sekvio();
  st.PunktyFigur.clear();
  st.PolozeniaFigur.clear();
  st.JestPunktyFigur = false;
  numerFigury_ = 0;
  st.AktywnaCzesc = 0;
  WymusPrzebudowe();
}

void TSekvio::DodajPunktFigury(int x, int y) {
  auto& st = Sekvio();
  // Screen to model: the inverse of the sketch transform in force; an empty
  // sketch counts a pixel as a millimetre about the box centre.
  double mx = 0, my = 0;
  const double k = st.PowiekszenieSzkicu * st.SkalaSzkicu;
  if (st.PunktyFigur.empty() || k <= 0 || k > 1e9) {
    mx = x - PaintBoxSzkic.Width() / 2.0;
    my = PaintBoxSzkic.Height() / 2.0 - y;
  } else {
    const int h = PaintBoxSzkic.Height();
    mx = (x - st.WysrodkowanieX - st.PrzesuniecieSzkicuX) / k + st.MinimumSzkicuX;
    my = (h + st.PrzesuniecieSzkicuY - st.WysrodkowanieY - y) / k + st.MinimumSzkicuY;
  }
  TPunktFigury p;
  p.x = std::round(mx);
  p.y = std::round(my);
  p.Figura = numerFigury_;
  p.Pelna = RadioGroupFigura.ItemIndex() == 1 ? 0 : 1;
  st.PunktyFigur.push_back(p);
  int w = 0;
  for (const auto& q : st.PunktyFigur) w += q.Figura == numerFigury_ ? 1 : 0;
  st.JestPunktyFigur = true;
  if (w >= 3) WymusPrzebudowe();
  PaintBoxSzkic.Invalidate();
}

}  // namespace qd6::sekvio
