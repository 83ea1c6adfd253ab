// Writing and reading the section description file.
#include "sections/plik_przekroju.h"

#include <algorithm>
#include <vector>

#include "sections/sekvio.h"

namespace qd6::sekvio {

StanPliku ZapiszPlikPrzekroju(TStanSekvio& st, const std::string& sciezka) {
  std::vector<Rekord> rekordy;
  rekordy.push_back(Element(st, 0));
  int liczba = static_cast<int>(st.CzesciPrzekroju.size());
  if (JestWieloczesciowy(st.RodzajPrzekroju)) {
    for (int i = 1; i <= st.LiczbaCzesci && i < liczba; ++i) rekordy.push_back(st.CzesciPrzekroju[i]);
  } else {
    // A single section is its own contour; a doubled cold-formed profile has
    // its second profile in element 1.
    rekordy.push_back(st.CzesciPrzekroju[0]);
    if (st.RodzajPrzekroju == 2 && liczba == 2) rekordy.push_back(st.CzesciPrzekroju[1]);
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
  std::int32_t rodzaj = r0.KodyRodzaju[0];
  st.RodzajPrzekroju = rodzaj;
  st.CzesciPrzekroju.assign(1, r0);
  st.CzesciPrzekroju[0].LiczbaCzesci = 0;
  st.LiczbaCzesci = 0;
  int czesci = std::min<int>(r0.LiczbaCzesci, static_cast<int>(rekordy.size()) - 1);
  if (JestWieloczesciowy(rodzaj)) {
    for (int i = 1; i <= czesci; ++i) st.CzesciPrzekroju.push_back(rekordy[i]);
    st.LiczbaCzesci = czesci;
  } else if (rodzaj == 2 && czesci == 2) {
    st.CzesciPrzekroju.push_back(rekordy[2]);
  }
  st.ParametryPrzekroju = st.CzesciPrzekroju[0].Parametry;
  st.PoprzednieParametry = st.ParametryPrzekroju;
  return StanPliku::Ok;
}

}  // namespace qd6::sekvio
