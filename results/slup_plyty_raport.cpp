// The text report of a column under a plate ("Lista wyników" level 1,
// "Pełna lista" level 2) into the results program's list buffer, from the
// place record, its support type and the sections of its last design.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/klasy_betonu.h"
#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "common/rekordy_obciazen.h"
#include "results/projekt_miejsca.h"
#include "results/slup_plyty.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {


// The provided bars of a section's top as a count: a round column's count,
// else both faces of both directions with the four corner bars once.
std::int32_t PretyPrzyjete(const TPrzekrojMiejsca& p) {
  if (p.nOkr > 0) return p.nOkr;
  std::int32_t n = 2 * (p.nGora + p.nY1);
  if (p.nGora > 0 && p.nY1 > 0) n -= 4;
  return n;
}

}  // namespace

void RaportSlupaWPlycie(Wyniki& w, const TZbrojenieBelki& r, const TTypPodpory& t,
                        const std::vector<TPrzekrojMiejsca>& p, double objetoscPretow, double objetoscStrzemion,
                        int poziom) {
  TBuforListy& b = w.BuforListy;
  b = TBuforListy{};
  if (poziom == 0 || p.empty()) return;
  auto linia = [&b](const std::string& s) { DodajWierszListy(b, s); };
  auto V = [&w](double x) { return FormatujWartosc(w.Liczby, 0, 4, 4, x); };
  auto F = [&w](int k, double x) { return FormatujLiczbe(w.Liczby, k, x); };
  auto procent = [&F](double As, double prov) { return F(1, prov > 0 ? 100 * As / prov : 0.0); };
  const bool pelna = poziom >= 2;
  const TPrzekrojMiejsca& g = p.front();
  const TPrzekrojMiejsca& d = p.back();
  const double fiD = r.SrednicaDolna, fiG = r.SrednicaGorna;

  linia("     Wymiarowanie słupa żelbetowego w płycie");
  linia("            wg PN-EN 1992-1-1:2008");
  linia(" ");
  linia(r.Opis.Tekst() + "   (nr węzła: " + std::to_string(r.WezelSlupa) + ")");
  linia(" ");
  if (r.Ksztalt == 0)
    linia("Słup okrągły o średnicy: " + V(r.B) + " cm");
  else if (r.B == r.H)
    linia("Słup kwadratowy: " + V(r.B) + " cm");
  else
    linia("Słup prostokątny: " + V(r.B) + " x " + V(r.H) + " cm");
  const bool gora = t.DolnyPrzegubGora != 0, dol = t.DolnyPrzegubDol != 0;
  linia(gora && dol ? "  obustronnie przegubowy (wahaczowy)"
        : gora      ? "  z przegubem na górze, utwierdzony na dole"
        : dol       ? "  utwierdzony na górze, przegubowy na dole"
                    : "  obustronnie utwierdzony");
  if (pelna) {
    const double beta = r.PlaszczyznaZginania == 1 ? r.WspolczynnikWyboczeniaX : r.WspolczynnikWyboczeniaY;
    std::string s = V(std::fabs(beta));
    if (s.find_first_of(".,") == std::string::npos) s += w.Liczby.KropkaDziesietna ? ".0" : ",0";
    linia("  Współczynnik długości wyboczeniowej: " + s);
  }
  linia(" ");
  linia(std::string("Klasa ekspozycji: ") + NazwyEkspozycji[std::min<int>(r.EkspozycjaDol, 10)]);
  if (r.Sytuacja == 0) linia("Sytuacja trwała i przejściowa");
  if (r.Sytuacja == 1) linia("Sytuacja wyjątkowa");
  if (r.Sytuacja == 2) linia("Sytuacja pożarowa");
  if (pelna) {
    linia("  Gamma_c: " + V(r.GammaC) + (r.ZalacznikKrajowy == 1 ? "   (Polska)" : "   (EU)"));
    linia("  Gamma_s: " + V(r.GammaS));
  }
  linia(std::string("Beton: C") + (r.KlasaBetonu >= 1 && r.KlasaBetonu <= 14 ? BetonEN(r.KlasaBetonu)->Nazwa : ""));
  linia("  Moduł E_cm: " + V(r.Ecm) + " MPa");
  if (pelna) {
    static const char* const kruszywa[4] = {"bazaltowe", "kwarcowe", "wapienne", "piaskowcowe"};
    linia(std::string("  Kruszywo ") + kruszywa[std::min<int>(r.RodzajKruszywa, 3)] + " (" +
          std::to_string(r.Kruszywo) + " mm)");
    const std::pair<const char*, double> mocne[] = {{"  f_cd: ", r.Fcd},   {"  f_cm: ", r.Fcm},
                                                    {"  f_ck: ", r.Fck},   {"  f_ctm: ", r.Fctm},
                                                    {"  f_ctk_05: ", r.Fctk005}, {"  f_ctd: ", r.Fctd},
                                                    {"  f_bd: ", r.Fbd}};
    for (const auto& [n, v] : mocne) linia(n + V(v) + " MPa");
  }
  linia(" ");
  const std::int32_t v = r.WariantNosnosci;
  if (v == 0) {
    linia("Obciążenia z obwiedni wg Automatu EN");
  } else {
    // The variant's name from its record of .WAR.
    TSchematObciazen war{};
    const PlikZadania pwar = w.Plik("WAR", sizeof(TSchematObciazen));
    const std::string nazwa = pwar.Istnieje() && pwar.Czytaj(v - 1, war) == StanPliku::Ok ? war.Nazwa.Tekst() : "";
    linia("Obciążenia dla wariantu: " + std::to_string(v) + " " + nazwa);
    linia("  Mnożnik obciążenia: " + V(r.Mnoznik));
  }
  linia("  Siła osiowa N: " + V(g.NMax) + (r.SilaOsiowa > 0 ? std::string(" (zadana)") : " / " + V(g.NMin)) + " kN");
  const double beta = r.WspolczynnikWyboczeniaX;
  if (beta == 1 || beta < 0) {
    linia("    Mimośród: " + V(r.Mimosrod) + " m");
    linia((beta == 1 ? "  Stały moment: " : "  Moment zmienny od zera do: ") + V(g.MDuzy) + " kNm");
  } else {
    linia("  Moment MY (Z=0 m): " + V(g.MDuzy) + " kNm");
    linia("  Moment MY (Z=" + V(r.Dlugosc) + " m): " + V(d.MDuzy) + " kNm");
  }
  // A slender column's second-order moment by the nominal curvature, with
  // the Kr its top section's bars gave and Kφ = 1: the place holds no
  // effective creep ratio.
  const double M2x = MomentDrugiegoRzeduSlupa(r, g.NMax, r.H), M2y = MomentDrugiegoRzeduSlupa(r, g.NMax, r.B);
  if (pelna && (M2x > 0 || M2y > 0)) {
    const double Kr = g.StopienKr < 0 ? 1.0 : WspolczynnikKrSlupa(r, g.NMax, g.StopienKr);
    linia("  Efekty II rzędu: metoda nominalnej krzywizny (5.8.8)");
    linia("    Kr= (nu-n)/(nu-nbal)= " + V(Kr) + " <= 1  (5.36, nbal= 0,4)");
    linia("    Kfi= 1  (brak współczynnika pełzania phi,ef w danych miejsca; 5.37)");
    const double M2 = std::max(MomentDrugiegoRzeduSlupa(r, g.NMax, r.H, Kr), MomentDrugiegoRzeduSlupa(r, g.NMax, r.B, Kr));
    linia("    M2 z imperfekcją: N*(e2+ei)= " + V(M2) + " kNm");
  }
  linia(" ");
  linia("Zbrojenie główne");
  linia(std::string("  Stal: ") + StaleEN[std::min<int>(r.StalDolna, 10)]);
  if (pelna) {
    linia("   f_yd: " + V(r.FydDol) + " MPa");
    linia("   f_yk: " + V(r.FykDol) + " MPa");
  }
  linia("  Średnica: " + F(0, fiD) + " mm");
  linia("  Otulenie: " + F(0, r.OtulinaDolna) + " mm");
  const std::string fi = "#" + std::to_string(r.SrednicaDolna);
  if (std::fabs(beta - 1) < 0.0001) {
    // A rectangular column hinged at both ends has no round count: its
    // provided bars are counted as in the symmetric form. The total need
    // is that of all faces, the tension faces (AsGora under a positive
    // moment) included.
    const std::int32_t n = PretyPrzyjete(g);
    const double As = g.AsDol + g.AsGora;
    linia("  Zbrojenie stałe na całej długości słupa");
    linia("  Całkowite zbrojenie niezbędne: " + V(As) + " cm^2");
    linia("  Zbrojenie przyjęte: " + std::to_string(n) + fi + " (" +
          procent(As, n * std::numbers::pi * (fiD / 10) * (fiD / 10) / 4) + "%)");
    linia("  Procent zbrojenia: " + V(g.Stopien / 100.0) + "%");
  } else if (r.Symetryczne != 0) {
    const std::int32_t n = PretyPrzyjete(g);
    linia("  Zbrojenie niezbędne: " + V(g.AsGora) + " cm^2");
    linia("  Zbrojenie przyjęte: " + std::to_string(n) + fi + " (" +
          procent(g.AsGora, n * std::numbers::pi * (fiD / 10) * (fiD / 10) / 4) + "%)");
    linia("  Procent zbrojenia: " + F(2, g.Stopien / 100.0) + "%");
  } else {
    if (g.nGora > 0) {
      linia(g.MDuzy >= 0 ? "    Strefa ściskana" : "    Strefa rozciągana");
      linia("  Zbrojenie niezbędne: " + V(g.AsGora) + " cm^2");
      linia("  Zbrojenie przyjęte: " + std::to_string(g.nGora) + fi + " (" +
            procent(g.AsGora, g.nGora * std::numbers::pi * (fiD / 10) * (fiD / 10) / 4) + "%)");
    }
    if (g.nDol > 0) {
      linia(g.MDuzy > 0 ? "    Strefa rozciągana" : "    Strefa ściskana");
      linia("  Zbrojenie niezbędne: " + V(g.AsDol) + " cm^2");
      linia("  Zbrojenie przyjęte: " + std::to_string(g.nDol) + "#" + std::to_string(r.SrednicaGorna) + " (" +
            procent(g.AsDol, g.nDol * std::numbers::pi * (fiG / 10) * (fiG / 10) / 4) + "%)");
    }
  }
  linia(" ");
  linia("Nośność słupa: " + V(g.NRd) + "kN (" + procent(g.NMax, g.NRd) + "%)");
  linia(" ");
  linia("Strzemiona");
  const double Vd = std::max(std::fabs(g.VMax), std::fabs(g.VMin));
  linia("  Siła tnąca obliczeniowa: " + V(Vd) + " kN");
  const char* ciete = r.CieteStrzemion == 0 ? "  Dwucięte #" : (r.CieteStrzemion == 1 ? "  Czterocięte #" : "  Sześciocięte #");
  linia(ciete + std::to_string(r.SrednicaStrzemion) + " co: " + std::to_string(std::abs(g.Rozstaw)) + " cm" +
        (g.VRds == 0 ? " (konstrukcyjnie)" : ""));
  if (g.VRds > 0) linia("  Warunek nośności: " + V(g.VRds) + " kN (" + procent(Vd, g.VRds) + "%)");
  linia(" ");
  linia("--------------------------");
  linia("Pole powierzchni przekroju: " + V(r.Ac) + " m^2");
  if (d.Stopien == g.Stopien) {
    linia("Stopień zbrojenia: " + F(2, g.Stopien / 100.0) + "%");
  } else {
    linia("Stopień zbrojenia na górze: " + F(2, g.Stopien / 100.0) + "%");
    linia("Stopień zbrojenia na dole: " + F(2, d.Stopien / 100.0) + "%");
  }
  linia("--------------------------");
  const double Vb = r.Ac * r.Dlugosc;
  linia("Beton (objętość/masa): " + V(Vb) + " m^3 /" + V(Vb * r.Gestosc) + " t");
  // 7,5 kg per dm³ of bar, as the member sketch counts it.
  const double masa = (objetoscPretow + objetoscStrzemion) / 1000 * 7.5;
  linia("Masa stali: " + V(masa) + " kg");
  linia("Masa stali w m^3 betonu: " + V(Vb > 0 ? masa / Vb : 0.0) + " kg/m^3");
}

}  // namespace qd6::wyniki
