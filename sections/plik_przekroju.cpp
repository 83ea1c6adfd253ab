// Writing and reading the section description file.
#include "sections/plik_przekroju.h"

#include <algorithm>
#include <vector>

#include "sections/sekvio.h"

namespace qd6::sekvio {

namespace {

// The free figures as contour records, one a figure in the order of their
// numbers, each carrying its number as a contour does: a solid figure as
// its outline closed by its first point, a hole as the record's hole. A
// record holds 36 outline points (the closing one repeats the first) or 37
// hole points; a longer figure keeps that many.
void RekordyFigur(const TStanSekvio& st, std::vector<Rekord>& rekordy) {
  std::vector<std::int32_t> numery;
  for (const TPunktFigury& p : st.PunktyFigur)
    if (std::find(numery.begin(), numery.end(), p.Figura) == numery.end()) numery.push_back(p.Figura);
  std::sort(numery.begin(), numery.end());
  for (std::int32_t nr : numery) {
    Rekord r{};
    r.UstawRodzajPrzekroju(st.RodzajPrzekroju);
    r.KodyRodzaju[2] = nr;
    int n = 0;
    bool pelna = true;
    for (const TPunktFigury& p : st.PunktyFigur) {
      if (p.Figura != nr) continue;
      pelna = p.Pelna != 0;
      if (pelna && n < 36) r.Zarys[n++] = {p.x, p.y};
      else if (!pelna && n < 37) r.Otwor[n++] = {p.x, p.y};
    }
    if (pelna) {
      r.Zarys[n] = r.Zarys[0];
      r.LiczbaPunktow = n + 1;
    } else {
      r.LiczbaPunktowOtworu = n;
    }
    rekordy.push_back(r);
  }
}

// The free figures of the contour records read back: the outline of a
// record without its closing point is a solid figure, its hole a hole.
void FiguryZRekordow(TStanSekvio& st, const std::vector<Rekord>& rekordy, int czesci) {
  st.PunktyFigur.clear();
  for (int i = 1; i <= czesci; ++i) {
    const Rekord& r = rekordy[static_cast<std::size_t>(i)];
    const std::int32_t nr = r.KodyRodzaju[2] > 0 ? r.KodyRodzaju[2] : i;
    const int n = std::clamp(r.LiczbaPunktow, 0, 37), m = std::clamp(r.LiczbaPunktowOtworu, 0, 37);
    for (int k = 0; k + 1 < n; ++k) {
      TPunktFigury p;
      p.x = r.Zarys[k].x, p.y = r.Zarys[k].y, p.Figura = nr, p.Pelna = 1;
      st.PunktyFigur.push_back(p);
    }
    for (int k = 0; k < m; ++k) {
      TPunktFigury p;
      p.x = r.Otwor[k].x, p.y = r.Otwor[k].y, p.Figura = nr, p.Pelna = 0;
      st.PunktyFigur.push_back(p);
    }
  }
  st.JestPunktyFigur = !st.PunktyFigur.empty();
}

}  // namespace

StanPliku ZapiszPlikPrzekroju(TStanSekvio& st, const std::string& sciezka) {
  std::vector<Rekord> rekordy;
  rekordy.push_back(Element(st, 0));
  int liczba = static_cast<int>(st.CzesciPrzekroju.size());
  if (st.JestPunktyFigur && !st.PunktyFigur.empty()) {
    RekordyFigur(st, rekordy);
  } else if (JestWieloczesciowy(st.RodzajPrzekroju)) {
    for (int i = 1; i <= st.LiczbaCzesci && i < liczba; ++i) rekordy.push_back(st.CzesciPrzekroju[i]);
  } else {
    // A single section is its own contour; a doubled cold-formed profile has
    // its second profile in element 1.
    rekordy.push_back(st.CzesciPrzekroju[0]);
    if (st.RodzajPrzekroju == StronaPrzekroju::Giete && liczba == 2) rekordy.push_back(st.CzesciPrzekroju[1]);
  }
  rekordy[0].LiczbaCzesci = static_cast<std::uint8_t>(std::min<std::size_t>(rekordy.size() - 1, 255));
  for (std::size_t i = 1; i < rekordy.size(); ++i) rekordy[i].LiczbaCzesci = 0;
  return PlikZadania(sciezka, sizeof(Rekord)).ZapiszWszystkie(rekordy);
}

StanPliku CzytajPlikPrzekroju(TStanSekvio& st, const std::string& sciezka, MiejsceLiczby* nieskonczona) {
  std::vector<Rekord> rekordy;
  StanPliku s = PlikZadania(sciezka, sizeof(Rekord)).CzytajWszystkie(rekordy);
  if (s != StanPliku::Ok) return s;
  if (rekordy.empty()) return StanPliku::Zniszczony;
  // A NaN or an infinity would be shown, handed back and saved again as a
  // property of the section.
  if (const auto m = NieskonczonaWRekordach(rekordy)) {
    if (nieskonczona) *nieskonczona = *m;
    return StanPliku::Zniszczony;
  }
  const Rekord& r0 = rekordy[0];
  if (r0.LiczbaPunktow < 0 || r0.LiczbaPunktow > 37 || r0.LiczbaPunktowOtworu < 0 || r0.LiczbaPunktowOtworu > 37)
    return StanPliku::Zniszczony;
  st.RodzajPrzekroju = r0.RodzajPrzekroju();
  st.CzesciPrzekroju.assign(1, r0);
  st.CzesciPrzekroju[0].LiczbaCzesci = 0;
  st.LiczbaCzesci = 0;
  int czesci = std::min<int>(r0.LiczbaCzesci, static_cast<int>(rekordy.size()) - 1);
  st.PunktyFigur.clear();
  st.PolozeniaFigur.clear();
  st.JestPunktyFigur = false;
  if (st.RodzajPrzekroju == StronaPrzekroju::Dowolne) {
    // Free figures: their records give the figures back, not parts.
    FiguryZRekordow(st, rekordy, czesci);
  } else if (JestWieloczesciowy(st.RodzajPrzekroju)) {
    for (int i = 1; i <= czesci; ++i) st.CzesciPrzekroju.push_back(rekordy[i]);
    st.LiczbaCzesci = czesci;
  } else if (st.RodzajPrzekroju == StronaPrzekroju::Giete && czesci == 2) {
    st.CzesciPrzekroju.push_back(rekordy[2]);
  }
  st.ParametryPrzekroju = st.CzesciPrzekroju[0].Parametry;
  st.PoprzednieParametry = st.ParametryPrzekroju;
  return StanPliku::Ok;
}

}  // namespace qd6::sekvio
