// The derived task of the shrinkage deflections of a designed plate.
#include "results/design/zelbet_plyt/zelbet_plyt_skurcz.h"

#include <cmath>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "common/tensory_plaskie.h"
#include "platform/pliki.h"
#include "results/sily_plaskie.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

CzesciMomentowSkurczu CzesciMomentow(double m1, double m2, double alfa) {
  // The split by sign of the two moments that each direction takes:
  // m1·sin²α with m2·cos²α for the first, m1·cos²α with m2·sin²α for the
  // second. A zero part takes no side, so a sagging moment never lands
  // among the hogging ones.
  CzesciMomentowSkurczu c;
  qd6::TransformujDoKierunku(c.P1, c.P2, m1, m2, alfa, c.N1, c.N2);
  return c;
}

namespace {

// The files of the model and of the design that the derived run reads, in
// the order they are copied.
constexpr const char* kKopiowane[] = {"BMP", "CAD", "OSP", "KIW", "MAT", "GRP", "GRU", "GRW",
                                      "WEZ", "PLY", "PGP", "TYP", "POD", "PTX", "TGR", "EGR",
                                      "SGR", "WIE", "WES", "PLS", "NUR", "ZBO", "ZBP", "RYP"};

}  // namespace

bool ZapiszZadanieSkurczu(Wyniki& w, const TUstawieniaSkurczu& u) {
  // The new task's path as the dialog took it, a Linux path.
  const std::string nazwa = u.NazwaZadania.Tekst();
  auto plik = [&nazwa](const char* roz, std::size_t rozmiar) { return PlikZadania(nazwa + "." + roz, rozmiar); };

  // The design of the current task: every element's bars and its set.
  std::vector<TZbrojeniePlyty> zbp;
  std::vector<TZbrojenieObszaru> zbo;
  std::vector<TGrubosc> gru;
  if (!CzytajPlik(w, w.Plik("ZBP", sizeof(TZbrojeniePlyty)), zbp)) return false;
  if (!CzytajPlik(w, w.Plik("ZBO", sizeof(TZbrojenieObszaru)), zbo)) return false;
  if (!CzytajPlik(w, w.Plik("GRU", sizeof(TGrubosc)), gru)) return false;
  const std::size_t n = w.ElementyPlaskie.size();
  if (zbp.size() != n || zbo.empty()) {
    Komunikat(w, "UWAGA", "Oblicz na nowo zbrojenie");
    return false;
  }

  // The temperature load below has a record for every node of the model:
  // a count of the general record beyond the task's node file is damage,
  // found before anything of the new task is written.
  const std::int32_t wezly = w.NaglowekZadania.LiczbaWezlow;
  if (wezly < 0 || wezly > w.Plik("WEZ", sizeof(TWezel)).LiczbaRekordow()) {
    Komunikat(w, "BŁĄD", "Zadanie zniszczone", w.NazwaZadania + ".WEZ");
    return false;
  }

  // The general record: one load case of the derived kind.
  TNaglowekZadania h = w.NaglowekZadania;
  h.Temat.Ustaw(u.OpisZadania.Tekst());
  h.RodzajObliczen = 6;
  h.LiczbaSchematow = 1;
  h.LiczbaSchematowPrzyObliczeniach = 1;
  h.LiczbaWariantowDodanych = 0;
  h.ZarysowanaPlyta = 1;
  const PlikZadania ogl = plik("OGL", sizeof(TNaglowekZadania));
  if (!ZapisUdany(w, ogl, ZapiszNaglowekZadania(ogl, h))) return false;

  for (const char* roz : kKopiowane) {
    const std::string z = w.Sciezka(roz);
    if (!platform::FileExists(z)) continue;
    if (!platform::CopyFile(z, nazwa + "." + roz, false)) {
      Komunikat(w, "BŁĄD", "Błąd zapisu pliku", nazwa + "." + roz);
      return false;
    }
  }

  // The one load case and its temperature load of every node.
  TSchematObciazen s{};
  s.Nazwa.Ustaw("Skurcz płyty żelbetowej");
  s.TemperaturyStare = 1;
  s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1.0f;
  const PlikZadania war = plik("WAR", sizeof(TSchematObciazen));
  if (!ZapisUdany(w, war, war.ZapiszWszystkie(std::vector<TSchematObciazen>{s}))) return false;
  std::vector<TTemperatura> ten(static_cast<std::size_t>(wezly));
  for (std::size_t i = 0; i < ten.size(); ++i) ten[i] = {static_cast<std::int32_t>(i + 1), 1, 0.5f, -0.5f};
  const PlikZadania pTen = plik("TEN", sizeof(TTemperatura));
  if (!ZapisUdany(w, pTen, pTen.ZapiszWszystkie(ten))) return false;
  const PlikZadania usk = plik("USK", sizeof(TUstawieniaSkurczu));
  if (!ZapisUdany(w, usk, usk.ZapiszWszystkie(std::vector<TUstawieniaSkurczu>{u}))) return false;

  std::vector<TElementSkurczu> esk(n, TElementSkurczu{});
  for (std::size_t i = 0; i < n; ++i) {
    const TZbrojeniePlyty& r = zbp[i];
    TElementSkurczu& e = esk[i];
    e.RekordZbrojenia = r.Miejsce;
    const std::size_t g = static_cast<std::size_t>(w.ElementyPlaskie[i].Grubosc);
    e.Grubosc = g >= 1 && g <= gru.size() ? gru[g - 1].h : 0;
    for (int k = 0; k < 4; ++k) {
      e.Srednice[k] = r.Srednice[k];
      e.Otuliny[k] = r.Otuliny[k];
      // An overloaded layer (−1) carries its magnitude.
      e.Zbrojenie[k] = r.Zadane[k] > 0 ? r.Zadane[k] : std::fabs(r.Pola[k]);
    }
    // An element outside every place has no set to turn its moments by:
    // its parts stay 0 (the run gives it no shrinkage either).
    if (r.Miejsce < 1 || r.Miejsce > zbo.size()) continue;
    const TZbrojenieObszaru& z = zbo[r.Miejsce - 1];
    double fi = -z.KatZbrojenia * M_PI / 180;
    if (z.Biegunowe != 0 && i < w.SrodkiPlaskich.size())
      fi = -std::atan2(w.SrodkiPlaskich[i][1] - z.YsBiegun, w.SrodkiPlaskich[i][0] - z.XsBiegun);
    TWynikPlaskiego m{};
    const std::int32_t el = static_cast<std::int32_t>(i + 1);
    if (!RekordPlaskiego(w, u.WariantUgiec, el, m)) continue;
    // The twisting moment in the tensor's sign (the file's d6 negated).
    double mx = m.Momenty[0], my = m.Momenty[1], mxy = -m.Momenty[2];
    if (std::fabs(fi) > 0.02) {
      const double x = mx, y = my, t = mxy;
      RzutujSilyNaPrzekroj(w, el, mx, fi, x, y, t, my, mxy);
    }
    double m1 = 0, m2 = 0, alfa = 0;
    NaprezeniaGlowneElementu(m1, m2, my, mx, mxy, alfa);
    const CzesciMomentowSkurczu c = CzesciMomentow(m1, m2, alfa);
    e.Momenty[0] = c.P1;
    e.Momenty[1] = c.P2;
    e.Momenty[2] = c.N1;
    e.Momenty[3] = c.N2;
  }
  const PlikZadania pEsk = plik("ESK", sizeof(TElementSkurczu));
  return ZapisUdany(w, pEsk, pEsk.ZapiszWszystkie(esk));
}

}  // namespace qd6::wyniki
