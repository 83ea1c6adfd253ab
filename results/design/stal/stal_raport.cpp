#include "results/design/stal/stal_raport.h"

#include <algorithm>
#include <cmath>

#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "results/design/stal/stal_dane.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/stal/stal_klasy.h"
#include "results/design/stal/stal_nosnosci.h"
#include "results/design/stal/stal_opis_przekroju.h"
#include "results/design/stal/stal_statecznosc_en.h"
#include "results/design/stal/stal_ugiecie.h"
#include "results/design/stal/stal_wytrzymalosci.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

void Linia(Wyniki& w, const std::string& t) { DodajWierszListy(w.BuforListy, t); }

// The text of one of the two wordings.
const char* Tekst(const TStanStali& s, const char* en, const char* pn) { return s.NormaStaliEN ? en : pn; }

// A moment term of a utilisation: |M|/(k MR); a moment without resistance fails.
double Zginanie(double M, double MR, double k = 1.0) {
  if (M == 0) return 0.0;
  return MR > 0 ? std::fabs(M) / (k * MR) : 1e9;
}

bool Budowany(const TStanStali& s) {
  const std::uint8_t k = s.KsztaltPrzekroju;
  if (k <= 100 || k == 242) return false;
  return !((k == 121 || k == 141 || k == 142) && s.OpisPrzekrojuStali.LiczbaGalezi == 1);
}

// The factor text of the variant list: 2 decimals, "1" as "1,0".
std::string TekstCzynnika(const Wyniki& w, double f) {
  std::string t = N2(w, f);
  if (t == "1") t = w.Liczby.KropkaDziesietna ? "1.0" : "1,0";
  return t;
}

void LinieWariantow(Wyniki& w, const std::vector<TSkladnikObwiedni>& l) {
  Linia(w, "  Nrr:");
  std::string t;
  int ile = 0;
  for (const TSkladnikObwiedni& e : l) {
    t += std::to_string(e.Wariant) + "*" + TekstCzynnika(w, e.MnoznikDodatni) + " + ";
    if (++ile == 5) {
      Linia(w, "  " + t.substr(0, t.size() - 3));
      t.clear();
      ile = 0;
    }
  }
  if (!t.empty()) Linia(w, "  " + t.substr(0, t.size() - 3));
}

void SilyZestawu(Wyniki& w, const TZestawSil& f) {
  const TStanStali& s = w.Stal;
  if (f.Nt > 0) Linia(w, "  Rozciąg.  (Nt)= " + G4(w, f.Nt) + " kN");
  if (f.Nc > 0) Linia(w, "  Ściskanie (Nc)= " + G4(w, f.Nc) + " kN");
  const double V2 = std::max(f.V2, f.V2Elementu), V1 = std::max(f.V1, f.V1Elementu);
  if (V1 > 0 || V2 > 0) {
    std::string t;
    if (V2 != 0) t = Dopelnij(std::string(Tekst(s, "  Ścinanie  (Vz)= ", "  Ścinanie  (Vy)= ")) + G4(w, V2) + " kN", 30);
    if (V1 > 0) t += std::string(t.empty() ? "  " : "") + Tekst(s, "Ścinanie  (Vy)= ", "Ścinanie  (Vx)= ") + G4(w, V1) + " kN";
    Linia(w, t);
  }
  if (f.M1 != 0 || f.M2 != 0)
    Linia(w, Dopelnij(std::string(Tekst(s, "  Zginanie  (My)= ", "  Zginanie  (Mx)= ")) + G4(w, std::fabs(f.M1)) + " kNm", 30) +
                 Tekst(s, "Zginanie  (Mz)= ", "Zginanie  (My)= ") + G4(w, std::fabs(f.M2)) + " kNm");
}

}  // namespace

std::int32_t NumerPretaModelu(const Wyniki& w, std::int32_t pozycja) {
  for (std::size_t k = 1; k < w.IndeksyPretow.size(); ++k)
    if (w.IndeksyPretow[k] == pozycja) return static_cast<std::int32_t>(k);
  return pozycja;
}

std::string ZakonczenieWiersza(const Wyniki& w, const std::string& poczatek, double wartosc) {
  const std::string t = poczatek + F(w, 2, wartosc);
  if (wartosc < 1) return t + " < 1";
  return Dopelnij(t + " > 1", 55) + "(ZA DUŻO)";
}

namespace {
// The formula label of a ratio line: the axial term when given, the
// strong-axis term (divided by fiL for the member check) when that moment
// is on, the weak-axis term when that moment is on or when nothing else is.
std::string EtykietaStosunku(const TStanStali& s, const char* osiowa, bool M1, bool M2, bool zwichrzenie) {
  std::string t;
  auto dodaj = [&t](const char* wyraz) { t += (t.empty() ? "" : "+") + std::string(wyraz); };
  if (*osiowa) dodaj(osiowa);
  if (M1)
    dodaj(zwichrzenie ? Tekst(s, "My/(fiL*MRy)", "Mx/(fiL*MRx)") : Tekst(s, "My/MRy", "Mx/MRx"));
  if (M2 || t.empty()) dodaj(Tekst(s, "Mz/MRz", "My/MRy"));
  return "  " + t + "= ";
}
}  // namespace

void WierszRozciaganiaZginania(Wyniki& w, double wartosc) {
  const TSilyBiezace& f = w.Stal.SilyBiezace;
  Linia(w, ZakonczenieWiersza(w, EtykietaStosunku(w.Stal, f.Nt != 0 ? "Nt/NRt" : "", f.M1 != 0, f.M2 != 0, false), wartosc));
}

void WierszSciskania(Wyniki& w, double wartosc) {
  const TSilyBiezace& f = w.Stal.SilyBiezace;
  Linia(w, ZakonczenieWiersza(w, EtykietaStosunku(w.Stal, "Nc/NRc", f.M1 != 0, f.M2 != 0, false), wartosc));
}

void WierszRozciaganiaZwichrzenia(Wyniki& w, double wartosc) {
  const TSilyBiezace& f = w.Stal.SilyBiezace;
  Linia(w, ZakonczenieWiersza(w, EtykietaStosunku(w.Stal, f.Nt != 0 ? "Nt/NRt" : "", f.M1 != 0, f.M2 != 0, true), wartosc));
}

void WierszyInterakcji(Wyniki& w, double slaba, double mocna) {
  const TStanStali& s = w.Stal;
  const bool M2 = s.SilyBiezace.M2 != 0;
  Linia(w, ZakonczenieWiersza(w, M2 ? Tekst(s, "  Nc/(fiy*NRc)+by*My/(fiL*MRy)+bz*Mz/MRz+Dy= ",
                                         "  Nc/(fix*NRc)+bx*Mx/(fiL*MRx)+by*My/MRy+Dx= ")
                                 : Tekst(s, "  Nc/(fiy*NRc)+by*My/(fiL*MRy)+Dy= ", "  Nc/(fix*NRc)+bx*Mx/(fiL*MRx)+Dx= "),
                              mocna));
  Linia(w, ZakonczenieWiersza(w, M2 ? Tekst(s, "  Nc/(fiz*NRc)+by*My/(fiL*MRy)+bz*Mz/MRz+Dz= ",
                                         "  Nc/(fiy*NRc)+bx*Mx/(fiL*MRx)+by*My/MRy+Dy= ")
                                 : Tekst(s, "  Nc/(fiz*NRc)+by*My/(fiL*MRy)+Dz= ", "  Nc/(fiy*NRc)+bx*Mx/(fiL*MRx)+Dy= "),
                              slaba));
}

void NaglowekRaportu(Wyniki& w, const std::string& opis) {
  TStanStali& s = w.Stal;
  Linia(w, "OBIEKT: " + opis);
  Linia(w, WierszWezlowElementu(w, s.WezelPoczatkowy, s.WezelKoncowy));
  if (s.RaportPelny) {
    std::string n;
    for (std::size_t i = 0; i < s.ZbiorWyboru.size(); ++i)
    {
      if (i) n += ",";
      n += std::to_string(NumerPretaModelu(w, s.ZbiorWyboru[i]));
    }
    Linia(w, "  Elementów: " + std::to_string(s.ZbiorWyboru.size()) + " (" + n + ")");
  }
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  Linia(w, "  Przekrój nr: " + std::to_string(s.BiezacyPrzekroj) + " (" + o.Nazwa + ")   " +
               NazwaKsztaltu(s.KsztaltPrzekroju));
  const std::uint8_t k = s.KsztaltPrzekroju;
  if (s.RaportPelny && k > 100 && k != 242 && !((k == 121 || k == 141 || k == 142) && o.LiczbaGalezi == 1)) {
    const TPrzewiazki& p = o.Przewiazki;
    if (p.Rodzaj == RodzajPrzewiazek::Brak) {
      Linia(w, "  Bez przewiązek");
    } else if (p.Rodzaj == RodzajPrzewiazek::Przewiazki) {
      Linia(w, "  Przewiązki prostopadłe");
      Linia(w, "    Osiowy rozstaw przewiązek: " + N0(w, p.Wartosc1) + " m");
      Linia(w, "    Szerokość przewiązki: " + N0(w, p.Wartosc2) + " mm");
      Linia(w, "    Grubość przewiązek: " + N0(w, p.Wartosc3) + " mm");
    } else {
      Linia(w, p.Rodzaj == RodzajPrzewiazek::SlupkiIKrzyzulce ? "  Przewiązki ze słupków i krzyżulców"
             : p.Rodzaj == RodzajPrzewiazek::Krzyzulce        ? "  Przewiązki z krzyżulców"
                                                              : "  Przewiązki z podwójnych krzyżulców");
      Linia(w, "     Kąt między osiami krzyżulca i gałęzi: " + N0(w, p.Wartosc1) + "°");
      Linia(w, "    Pole przekroju krzyżulca: " + N0(w, p.Wartosc2) + " cm^2");
    }
  }
  const std::int32_t pierwszy = s.ZbiorWyboru.empty() ? 1 : s.ZbiorWyboru[0];
  RekordStali r = Rekord(s, pierwszy);
  if (s.NormaStaliEN) {
    std::string m = "  Materiał: ";
    if (r && r.en->Gatunek > 7)
      m += " " + r.en->Opis.Tekst() + " (f=" + r.en->Fy.Tekst() + "/" + r.en->Fu.Tekst() + ")";
    else
      m += NazwaGatunkuStaliEN(s, r ? r.Gatunek() : 0, pierwszy);
    Linia(w, m);
    if (r)
      Linia(w, "  (m0=" + r.en->GammaM0.Tekst() + " m1=" + r.en->GammaM1.Tekst() + " m2=" + r.en->GammaM2.Tekst() + ")");
    std::string fy = r && r.en->Fy.dlugosc > 0 ? r.en->Fy.Tekst() : NazwaGatunkuStaliEN(s, r ? r.Gatunek() : 0, pierwszy);
    if (!(r && r.en->Fy.dlugosc > 0) && !fy.empty()) fy.erase(0, 1);
    Linia(w, "Granica plastyczności fy = " + fy + " MPa");
  } else {
    Linia(w, "  Materiał: " + NazwaGatunkuStali(w, s, r ? r.Gatunek() : 0, pierwszy));
    const double fd = r && r.pn->WytrzymaloscUzytkownika > 0 ? r.pn->WytrzymaloscUzytkownika : s.NajmniejszaWytrzymalosc;
    Linia(w, "  Wytrzymałość obliczeniowa fd = " + N0(w, fd) + " MPa");
  }
  Linia(w, "  Odległość między przekrojami< " + G4(w, w.OdlegloscRobocza) + " m");
  if (w.TypModelu() >= TypModeluZadania::BelkaProsta && !s.JestCiegno) {
    const double f = PoliczUgiecieElementu(w);
    std::string zrodlo;
    if (s.WariantySGU.empty()) {
      zrodlo = " (z obwiedni char.)";
    } else {
      zrodlo = s.WariantySGU.size() == 1 ? " (z wariantu: " : " (z wariantów: ";
      for (std::size_t i = 0; i < s.WariantySGU.size(); ++i) {
        if (i) zrodlo += ",";
        zrodlo += std::to_string(s.WariantySGU[i]);
      }
      zrodlo += ")";
    }
    const TStanWymiarowania& m = w.Wymiarowanie;
    Linia(w, std::string(m.Wspornik ? "UGIĘCIE WSPORNIKA" : "STRZAŁKA UGIĘCIA") + zrodlo);
    const double kk = m.Wspornik ? 2 : 1;
    const double n = r ? r.Ugiecie(w) : 350;
    const double dop = n > 0 ? kk * m.DlugoscPrzesla / n : 0;
    const std::string granica = G4(w, dop * 1000) + " mm (" + (m.Wspornik ? "2L" : "L") + "/" + G4(w, n) + ")";
    if (dop >= f)
      Linia(w, "  f= " + G4(w, f * 1000) + " mm < " + granica);
    else
      Linia(w, Dopelnij("  f= " + G4(w, f * 1000) + " mm > " + granica, 55) + "(ZA DUŻO)");
  }
}

void KlasyRaportu(Wyniki& w, bool raport) {
  TStanStali& s = w.Stal;
  const TSilyElementu& f = w.Wymiarowanie.SilyElementu;
  if (s.KsztaltPrzekroju == 0) {
    if (raport)
      Linia(w, "KLASA PRZEKROJU: przyjęto 3");
    else
      PrzyjmijKlase3(s, s.DialogElementuOtwarty);
    return;
  }
  const bool Nc = f.JestSciskanie(), M1 = f.JestM1(), M2 = f.JestM2();
  const bool V1 = f.Max.V1 > 0 || f.Min.V1 > 0 || f.Max.V1Elementu > 0 || f.Min.V1Elementu > 0;
  const bool V2 = f.Max.V2 > 0 || f.Min.V2 > 0 || f.Max.V2Elementu > 0 || f.Min.V2Elementu > 0;
  const bool pelny = raport && s.RaportPelny;
  if (pelny && (Nc || M1 || M2)) Linia(w, "USTALENIE KLASY PRZEKROJU");
  TRaportKlas r{pelny ? &w.BuforListy : nullptr, &f, &w};
  if (!KlasaWgKsztaltu(w, s, r)) return;
  if (!raport) return;
  const TKlasyPrzekroju& K = s.Klasy;
  const char* o1 = LiteraOsi(s, 1);
  const char* o2 = LiteraOsi(s, 2);
  if (pelny) {
    if (Nc || M1 || M2 || V1 || V2) Linia(w, "KLASY PRZEKROJU");
    if (Nc) Linia(w, "  Ściskanie osiowe       : " + std::to_string(K.KlasaN));
    if (V1) Linia(w, std::string("  Ścinanie wzdłuż osi   ") + o1 + ": " + std::to_string(K.KlasaVSlaba));
    if (M1) Linia(w, std::string("  Zginanie względem osi ") + o1 + ": " + std::to_string(K.KlasaMMocna));
    if (V2) Linia(w, std::string("  Ścinanie wzdłuż osi   ") + o2 + ": " + std::to_string(K.KlasaVMocna));
    if (M2) Linia(w, std::string("  Zginanie względem osi ") + o2 + ": " + std::to_string(K.KlasaMSlaba));
    return;
  }
  std::uint8_t h = 0;
  if (Nc) h = std::max(h, K.KlasaN);
  if (V2) h = std::max(h, K.KlasaVMocna);
  if (M1) h = std::max(h, K.KlasaMMocna);
  if (V1) h = std::max(h, K.KlasaVSlaba);
  if (M2) h = std::max(h, K.KlasaMSlaba);
  if (Nc || M1 || M2) {
    std::string t = "KLASA PRZEKROJU: " + std::to_string(h);
    if (h != K.KlasaZginania) t += "(" + std::to_string(K.KlasaZginania) + ")";
    Linia(w, t);
  }
  if (h == 4) {
    RekordStali rek = Rekord(s, s.ZbiorWyboru.empty() ? 1 : s.ZbiorWyboru[0]);
    std::string tekst = "0";
    if (rek) tekst = rek.en ? rek.en->RozstawZeber.Tekst() : G4(w, std::fabs(rek.pn->RozstawZeber));
    if (tekst == "0" || tekst.empty() || tekst == "0,0" || tekst == "0.0")
      Linia(w, "  Brak usztywnień poprzecznych");
    else
      Linia(w, "  Rozstaw usztywnień poprzecznych: " + tekst + " m");
  }
}

namespace {

// The member's state the blocks of the report read: the kinds of force it carries and the first picked bar's
// record, which every block asks.
struct TRaportSt {
  Wyniki& w;
  TStanStali& s;
  const TStanWymiarowania& m;
  const TSilyElementu& f;
  const TOpisPrzekrojuStali& o;
  TNosnosci& n;
  bool pelny;
  const TZestawSil& mx;
  const TZestawSil& mn;
  bool Nc, Nt, M1, M2, V1, V2;
  std::int32_t pierwszy;
  RekordStali rek;
  bool plastyczna;

  // The blocks of the report in their order.
  void CechyGeometryczne() const;
  void Nosnosci() const;
  void ObciazeniaObliczeniowe() const;
  void WykorzystaniePrzekroju() const;
  void Wyboczenie() const;
  void Zwichrzenie() const;
  void WykorzystanieElementu() const;
};
// The bending resistances of a force set, reduced for its shear.
double MR1(const TStanStali& s, const TZestawSil& z) { return s.Nosnosci.MRsDod * WspRedukcjiMR1(s, z.V2); }
double MR2(const TStanStali& s, const TZestawSil& z) { return s.Nosnosci.MRwDod * WspRedukcjiMR2(s, z.V1); }

// The moments of the governing set become the current forces the class and utilisation rows read.
void UstawMomenty(TSilyBiezace& c, const TZestawSil& z) {
  c.M1 = std::fabs(z.M1);
  c.M2 = std::fabs(z.M2);
}

// Areas and section moduli of the force kinds present.
void TRaportSt::CechyGeometryczne() const {
  const auto [Wc1, Wt1] = WskaznikiZginania(s, 1, 1);
  const auto [Wc2, Wt2] = WskaznikiZginania(s, 2, 1);
  Linia(w, "CECHY GEOMETRYCZNE PRZEKROJU");
  if (Nt || Nc) Linia(w, "  Pole przek.poprz.  (A)= " + G4(w, o.A) + " cm2");
  // The European code's shear areas are those of 6.2.6(3), not the section description's.
  const bool en = s.NormaStaliEN;
  if (V1)
    Linia(w, std::string("  Pola na ścinanie ") + Tekst(s, "(Avy)= ", "(Avx)= ") + G4(w, en ? n.AvW : o.Av1) + " cm2");
  if (V2)
    Linia(w, std::string("  Pola na ścinanie ") + Tekst(s, "(Avz)= ", "(Avy)= ") + G4(w, en ? n.AvS : o.Av2) + " cm2");
  if (M1 || M2) {
    std::string c = "  Wsk.na zginanie  ", t = "  Wsk.na zginanie  ";
    if (M1) {
      c += Dopelnij(std::string(Tekst(s, "(Wcy)= ", "(Wcx)= ")) + G4(w, Wc1) + " cm3", 10);
      t += Dopelnij(std::string(Tekst(s, "(Wty)= ", "(Wtx)= ")) + G4(w, Wt1) + " cm3", 10);
    }
    if (M2) {
      c += std::string(Tekst(s, "(Wcz)= ", "(Wcy)= ")) + G4(w, Wc2) + " cm3";
      t += std::string(Tekst(s, "(Wtz)= ", "(Wty)= ")) + G4(w, Wt2) + " cm3";
    }
    Linia(w, c);
    Linia(w, t);
  }
}

// The design resistances of the section: the full report prints their derivation, the short one the values.
void TRaportSt::Nosnosci() const {
  auto MR1 = [&](const TZestawSil& z) { return qd6::wyniki::MR1(s, z); };
  auto MR2 = [&](const TZestawSil& z) { return qd6::wyniki::MR2(s, z); };
  Linia(w, "NOŚNOŚCI OBLICZENIOWE PRZEKROJU");
  if (pelny) {
    if (Nt) (void)NosnoscRozciagania(w, s, &w.BuforListy);  // called again for its report lines; the check's values stay
    if (Nc) (void)NosnoscSciskania(w, s, &w.BuforListy);  // called again for its report lines; the check's values stay
    if (mx.V1 > 0 || mx.V2 > 0 || mx.V1Elementu > 0 || mx.V2Elementu > 0 || mn.V1Elementu > 0 || mn.V2Elementu > 0)
      (void)NosnoscScinania(w, &w.BuforListy, false);  // called again for its report lines; the check's values stay
    double MR = 0, psi = 1;
    const double znak1 = std::fabs(mx.M1) >= std::fabs(mn.M1) ? mx.M1 : mn.M1;
    const double znak2 = std::fabs(mx.M2) >= std::fabs(mn.M2) ? mx.M2 : mn.M2;
    if (M1) (void)NosnoscNaZginanie(w, 1, plastyczna, &w.BuforListy, znak1, MR, psi);  // called again for its report lines; the check's values stay
    if (M2) (void)NosnoscNaZginanie(w, 2, plastyczna, &w.BuforListy, znak2, MR, psi);  // called again for its report lines; the check's values stay
    // The printing steps computed again; the resistances of the check stay.
    (void)NosnosciPrzekroju(w, plastyczna);  // called again for its report lines; the check's values stay
  } else {
    if (Nt) {
      Linia(w, "  Na rozciąganie (NRt)= " + G4(w, n.NRt) + " kN");
      if (s.OslabienieOtworami > 0)
        Linia(w, "      (Osłab.przekroju otworami/mimośrodem= " + F(w, 0, s.OslabienieOtworami) + " %)");
    }
    if (Nc) {
      Linia(w, "  Na ściskanie   (NRc)= " + G4(w, n.NRc) + " kN");
      if (s.Klasy.KlasaN == 4) {
        if (s.WspolczynnikiPsi[0] > 0)
          Linia(w, "      Wsp.reduk.nośności przek.(psiC-zadany)= " + N2(w, s.WspolczynnikiPsi[0]));
        else
          Linia(w, "      Wsp.reduk.nośności przek.(psiC)= " + G4(w, n.PsiObliczone[0]));
      }
    }
    if (V1) {
      Linia(w, std::string("  Na ścinanie    ") + Tekst(s, "(VRy)= ", "(VRx)= ") + G4(w, n.VRw) + " kN");
      if (s.Klasy.KlasaVSlaba == 4) Linia(w, "      (Wsp.niestatecz.miejsc. (fi_pv)= " + G4(w, n.FiPVw) + ")");
    }
    if (V2) {
      Linia(w, std::string("  Na ścinanie    ") + Tekst(s, "(VRz)= ", "(VRy)= ") + G4(w, n.VRs) + " kN");
      if (s.Klasy.KlasaVMocna == 4) Linia(w, "      (Wsp.niestatecz.miejsc. (fi_pv)= " + G4(w, n.FiPVs) + ")");
    }
    const std::uint8_t klasa = rek ? rek.Klasa() : s.Klasy.KlasaZginania;
    if (M1) {
      Linia(w, std::string("  Na zginanie    ") + Tekst(s, "(MRy)= ", "(MRx)= ") +
                   G4(w, std::min(MR1(mx), MR1(mn))) + " kNm");
      if (s.Klasy.KlasaMMocna == 4) {
        if (s.WspolczynnikiPsi[1] > 0)
          Linia(w, "      Wsp.reduk.nośności przek.(psiG-zadany)= " + N2(w, s.WspolczynnikiPsi[1]));
        else
          Linia(w, "      Wsp.reduk.nośności przek.(psiG)= " + G4(w, n.PsiObliczone[1]));
      }
      // The Polish code's reduction of channels; the European code has none.
      const bool ceownik = !s.NormaStaliEN && (s.KsztaltPrzekroju == 21 || s.KsztaltPrzekroju == 121);
      if (!ceownik && n.AlfaP1 >= 1) {
        if (plastyczna && n.AlfaP1 > 1 && klasa < 3)
          Linia(w, std::string("      (Wsp.rezerwy plastycznej ") + Tekst(s, "(alfa_py)= ", "(alfa_px)= ") +
                       G4(w, n.AlfaP1) + ")");
      } else {
        Linia(w, "      (Redukcja nośności= " + G4(w, n.AlfaP1) + ")");
      }
    }
    if (M2) {
      Linia(w, std::string("  Na zginanie    ") + Tekst(s, "(MRz)= ", "(MRy)= ") +
                   G4(w, std::min(MR2(mx), MR2(mn))) + " kNm");
      if (s.Klasy.KlasaMSlaba == 4) {
        if (s.WspolczynnikiPsi[2] > 0)
          Linia(w, "    Wsp.reduk.nośności przek.(psiG-zadany)= " + N2(w, s.WspolczynnikiPsi[2]));
        else
          Linia(w, "    Wsp.reduk.nośności przek.(psiG)= " + G4(w, n.PsiObliczone[2]));
      }
      if (plastyczna && n.AlfaP2 > 1 && klasa < 3)
        Linia(w, std::string("      (Wsp.rezerwy plastycznej ") + Tekst(s, "(alfa_pz)= ", "(alfa_py)= ") +
                     G4(w, n.AlfaP2) + ")");
    }
  }
}

// The variants and force sets of the largest (and, when they differ, the smallest) stresses.
void TRaportSt::ObciazeniaObliczeniowe() const {
  const bool obwiednia = w.BiezacyWariant < 1;
  if (obwiednia) {
    Linia(w, "OBCIĄŻENIA OBLICZENIOWE");
    if (m.RozneZestawy) Linia(w, "Warianty i siły dla maksymalnych naprężeń");
    LinieWariantow(w, m.ListaWariantowMax);
  } else {
    Linia(w, "OBCIĄŻENIA OBLICZENIOWE (Wariant: " + std::to_string(w.BiezacyWariant) + "*" +
                 G4(w, BajtNaglowka(w.NaglowekZadania, OgMnoznikWariantuStali) / 100.0) + ")");
  }
  SilyZestawu(w, mx);
  if (obwiednia && m.RozneZestawy) {
    Linia(w, "Warianty i siły dla minimalnych naprężeń");
    LinieWariantow(w, m.ListaWariantowMin);
    SilyZestawu(w, mn);
  }
}

// The section's utilisation under tension or compression with bending, and under shear (reduced by the axial force).
void TRaportSt::WykorzystaniePrzekroju() const {
  auto MR1 = [&](const TZestawSil& z) { return qd6::wyniki::MR1(s, z); };
  auto MR2 = [&](const TZestawSil& z) { return qd6::wyniki::MR2(s, z); };
  Linia(w, "STOPIEŃ WYKORZYSTANIA NOŚNOŚCI PRZEKROJU");
  TSilyBiezace& c = s.SilyBiezace;
  c = TSilyBiezace{};
  const bool moment = M1 || M2;
  auto ustaw = [&](const TZestawSil& z) { UstawMomenty(c, z); };
  if (Nt || moment) {
    auto R = [&](const TZestawSil& z) {
      return Zginanie(z.M1, MR1(z)) + (n.NRt > 0 ? z.Nt / n.NRt : 0) + Zginanie(z.M2, MR2(z));
    };
    const double rMax = R(mx), rMin = m.RozneZestawy ? R(mn) : -1;
    const TZestawSil& z = rMax > rMin ? mx : mn;
    c.Nt = z.Nt;
    c.Nc = 0;
    ustaw(z);
    WierszRozciaganiaZginania(w, std::max(rMax, rMin));
  }
  if (Nc || moment) {
    auto R = [&](const TZestawSil& z) {
      return Zginanie(z.M1, MR1(z)) + (n.NRc > 0 ? z.Nc / n.NRc : 0) + Zginanie(z.M2, MR2(z));
    };
    const double rMax = R(mx), rMin = m.RozneZestawy ? R(mn) : -1;
    const TZestawSil& z = rMax > rMin ? mx : mn;
    c.Nc = z.Nc;
    WierszSciskania(w, std::max(rMax, rMin));
  }
  c.V1 = c.V2 = 0;
  for (double v : {mn.V1, mx.V1, mx.V1Elementu, mn.V1Elementu})
    if (v > c.V1) c.V1 = v;
  for (double v : {mn.V2, mx.V2, mx.V2Elementu, mn.V2Elementu})
    if (v > c.V2) c.V2 = v;
  const double VR1 = n.VRw, VR2 = n.VRs;
  const char* l1 = Tekst(s, "  Vy/VRy", "  Vx/VRx");
  const char* l2 = Tekst(s, "  Vz/VRz", "  Vy/VRy");
  if (c.Nc == 0 && c.Nt == 0) {
    Linia(w, ZakonczenieWiersza(w, std::string(l1) + "= ", VR1 > 0 ? c.V1 / VR1 : 0));
    Linia(w, ZakonczenieWiersza(w, std::string(l2) + "= ", VR2 > 0 ? c.V2 / VR2 : 0));
  } else {
    // The Polish code lowers the shear resistance by the axial force; the
    // European code compares the shear with its resistance alone (6.2.6).
    auto zSila = [&](double N, double NR, const char* dopisek) {
      if (!(N > 0 && N <= NR)) return;
      const double k = s.NormaStaliEN ? 1.0 : std::sqrt(1 - (N / NR) * (N / NR));
      if (c.V1 > 0 && VR1 > 0 && k > 0) Linia(w, ZakonczenieWiersza(w, std::string(l1) + dopisek, c.V1 / (VR1 * k)));
      if (c.V2 > 0 && VR2 > 0 && k > 0) Linia(w, ZakonczenieWiersza(w, std::string(l2) + dopisek, c.V2 / (VR2 * k)));
    };
    zSila(c.Nt, n.NRt, ",Nt= ");
    zSila(c.Nc, n.NRc, ",Nc= ");
  }
}

// Flexural buckling of a compressed member: lengths, slenderness and buckling factors (built-up members their ties).
void TRaportSt::Wyboczenie() const {
  const TStatecznosc& st = s.Statecznosc;
  const TDaneWyboczenia& d = m.DaneWyboczenia;
  if (Nc) {
    Linia(w, "STATECZNOŚĆ OGÓLNA ELEMENTU - WYBOCZENIE");
    const TPrzewiazki& p = o.Przewiazki;
    if (s.WartosciZalozone) {
      Linia(w, "  Wartości założone");
    } else if (Budowany(s) && Wykratowanie(p.Rodzaj)) {
      Linia(w, std::string("  Wykratowanie wg Rys.8.") + (p.Rodzaj == RodzajPrzewiazek::SlupkiIKrzyzulce ? "b" : p.Rodzaj == RodzajPrzewiazek::Krzyzulce ? "c" : "d"));
      Linia(w, "  Kąt krzyżulca do osi pręta: " + G4(w, p.Wartosc1) + "°");
      Linia(w, "  Pole przekroju krzyżulca  : " + G4(w, p.Wartosc2) + " cm2");
    } else if (Budowany(s) && p.Rodzaj == RodzajPrzewiazek::Przewiazki) {
      const double uzyty = st.RozstawPrzewiazek;
      if (p.Wartosc1 > 0 && std::fabs(p.Wartosc1 - uzyty) > 1e-9)
        Linia(w, "  Odległość między przewiązkami: " + G4(w, p.Wartosc1) + "/" + G4(w, uzyty) + " m");
      else
        Linia(w, "  Odległość między przewiązkami: " + G4(w, uzyty) + " m");
      if (p.Wartosc2 > 0) Linia(w, "  Szerokość przewiązki: " + G4(w, p.Wartosc2) + " mm");
    }
    const bool mi = d.Mi1 > 0 || d.Mi2 > 0;
    std::string t = (d.L1 > 0 || d.Mi1 > 0 || d.L2 > 0 || d.Mi2 > 0) ? "  Dł.oblicz.pręta   " : "  ";
    t += Dopelnij(d.L1 != 0 && d.Mi1 != 0 ? std::string(Tekst(s, "(Loy)= ", "(Lox)= ")) + G4(w, d.L1) + " m"
                                          : std::string(Tekst(s, "W kierunku z` bez wyboczenia", "W kierunku y` bez wyboczenia")),
                  15);
    t += Dopelnij(d.L2 != 0 && d.Mi2 != 0 ? std::string(Tekst(s, "(Loz)= ", "(Loy)= ")) + G4(w, d.L2) + " m"
                                          : std::string(Tekst(s, "W kierunku y` bez wyboczenia", "W kierunku x` bez wyboczenia")),
                  15);
    Linia(w, t);
    if (mi) {
      std::string wsp = "  Wsp.dł.wyboczen.  ";
      if (d.Mi1 != 0) wsp += Dopelnij(std::string(Tekst(s, "(miy)= ", "(mix)= ")) + G4(w, d.Mi1), 15);
      if (d.Mi2 != 0) wsp += std::string(Tekst(s, "(miz)= ", "(miy)= ")) + G4(w, d.Mi2);
      Linia(w, wsp);
      if (pelny) {
        Linia(w, "  Dł.wyboczeniowa   " + Dopelnij(std::string(Tekst(s, "(Ley)= ", "(Lex)= ")) + G4(w, st.Le1) + " m", 15) +
                     Tekst(s, "(Lez)= ", "(Ley)= ") + G4(w, st.Le2) + " m");
        const double i1 = o.A > 0 ? std::sqrt(o.I1 / o.A) : 0, i2 = o.A > 0 ? std::sqrt(o.I2 / o.A) : 0;
        Linia(w, "  Pr.bezwładności   " + Dopelnij(std::string(Tekst(s, " (iy)= ", " (ix)= ")) + F(w, 2, i1) + " cm", 15) +
                     Tekst(s, " (iz)= ", " (iy)= ") + F(w, 2, i2) + " cm");
        if (Budowany(s)) {
          if (p.Rodzaj == RodzajPrzewiazek::Przewiazki) Linia(w, "  Pr.bezwładności  (i1-1)= " + F(w, 2, o.PromienGalezi) + " cm");
          Linia(w, "  Liczba gałęzi          = " + std::to_string(st.Galezie));
          Linia(w, "  Smukłość pełnościenna  = " + F(w, 2, st.SmukloscPelna));
          Linia(w, "  Smukłość między przew. = " + F(w, 2, st.SmukloscGalezi));
        }
      }
      std::string sm = "  Smukłość pręta   " + Dopelnij(std::string(Tekst(s, " (l_y)= ", " (l_x)= ")) + G4(w, st.l1), 15) +
                       Tekst(s, " (l_z)= ", " (l_y)= ") + G4(w, st.l2);
      if (st.l1 > 250 || st.l2 > 250) sm = Dopelnij(sm, 55) + "(ZA DUŻO)";
      Linia(w, sm);
      if (pelny) {
        std::string lp = "  Smukłość porówn. ";
        if (d.Mi1 != 0) lp += " (l_p)= " + G4(w, st.lp);
        if (d.Mi2 != 0) lp += " (l_p)= " + G4(w, st.lp);
        Linia(w, lp);
        Linia(w, "  Smukłość względna" + std::string(Tekst(s, " (lwy)= ", " (lwx)= ")) + G4(w, st.lw1) +
                     Tekst(s, " (lwz)= ", " (lwy)= ") + G4(w, st.lw2));
      }
      Linia(w, "  Wsp.wyboczeniowy " + Dopelnij(std::string(Tekst(s, " (fiy)= ", " (fix)= ")) + G4(w, st.fi1), 15) +
                   Tekst(s, " (fiz)= ", " (fiy)= ") + G4(w, st.fi2));
    }
  }
}

// Lateral-torsional buckling of a bent member: the length or the assumed factor, β of the moments, the slenderness.
void TRaportSt::Zwichrzenie() const {
  const TStatecznosc& st = s.Statecznosc;
  const bool moment = M1 || M2;
  const double fiL = s.WspolczynnikZwichrzenia;
  if (moment) {
    Linia(w, "STATECZNOŚĆ OGÓLNA ELEMENTU - ZWICHRZENIE");
    if (fiL == 1)
      Linia(w, "  Zabezpieczenie przed zwichrzeniem; fiL= 1.0");
    else if (s.WartosciZalozone)
      Linia(w, "  Założony wsp.zwichrzenia (fiL)= " + F(w, 2, fiL));
    else
      Linia(w, "  Długość zwichrzenia (Lo)= " + G4(w, s.DlugoscZwichrzenia) + " m");
    // The moment factors of the interaction: β of the Polish code, the
    // equivalent uniform moment factors Cm of the European code.
    const auto& b = s.WspolczynnikiBeta;
    const auto& cm = s.WspolczynnikiCm;
    const bool en = s.NormaStaliEN;
    if (pelny) {
      const char* b1 = Tekst(s, "betaY", "betaX");
      const char* b2 = Tekst(s, "betaz", "betaY");
      if (mx.M1 != 0) Linia(w, std::string("  Współczynnik dla MgMax (") + b1 + ")= " + G4(w, en ? cm[0] : b[0]));
      if (mn.M1 != 0 && mn.M1 != mx.M1)
        Linia(w, std::string("  Współczynnik dla MgMin (") + b1 + ")= " + G4(w, en ? cm[3] : b[4]));
      if (mx.M2 != 0) Linia(w, std::string("  Współczynnik dla MgMax (") + b2 + ")= " + G4(w, en ? cm[1] : b[1]));
      if (mn.M2 != 0 && mn.M2 != mx.M2)
        Linia(w, std::string("  Współczynnik dla MgMin (") + b2 + ")= " + G4(w, en ? cm[4] : b[5]));
      const std::uint8_t kod = pierwszy >= 1 && pierwszy <= static_cast<std::int32_t>(w.ElementyPretowe.size())
                                   ? w.ElementyPretowe[pierwszy - 1].ObrotPrzekroju
                                   : 0;
      if (s.KsztaltPrzekroju >= 1 && s.KsztaltPrzekroju <= 25 && s.DlugoscZwichrzenia != 0 && (kod == 0 || kod == 2)) {
        if (o.h >= 500 || s.NormaStaliEN)
          Linia(w, "  Smukłość wzgl.= " + G4(w, st.SmukloscZwichrzenia));
        else
          Linia(w, "  Smukłość wzgl. (wzór 51)= " + G4(w, st.SmukloscZwichrzenia));
      }
      // The lateral-torsional buckling curves of welded sections by the Polish code.
      if (!s.NormaStaliEN && (s.KsztaltPrzekroju == 15 || s.KsztaltPrzekroju == 19 || s.KsztaltPrzekroju == 20))
        Linia(w, rek && rek.Spawanie() == 1 ? "  Spawanie zmechanizowane - krzywa ao/n=2.5"
                                            : "  Spawanie niezmechanizowane - krzywa a/n=2.0");
    }
    if (fiL != 1 && !s.WartosciZalozone) Linia(w, "  Wsp.zwichrzenia    (fiL)= " + F(w, 2, fiL));
  }
}

// The member's utilisation with buckling and lateral-torsional buckling; the section's when it governs.
void TRaportSt::WykorzystanieElementu() const {
  const TStatecznosc& st = s.Statecznosc;
  const bool moment = M1 || M2;
  const double fiL = s.WspolczynnikZwichrzenia;
  const bool en = s.NormaStaliEN;
  TSilyBiezace& c = s.SilyBiezace;
  auto ustaw = [&](const TZestawSil& z) { UstawMomenty(c, z); };
  auto MR1 = [&](const TZestawSil& z) { return qd6::wyniki::MR1(s, z); };
  auto MR2 = [&](const TZestawSil& z) { return qd6::wyniki::MR2(s, z); };
  // The member checks of the European code, of the max or the min set.
  auto EN = [&](const TZestawSil& z) { return ElementENZestawu(w, &z == &mx); };
  Linia(w, "STOPIEŃ WYKORZYSTANIA NOŚNOŚCI ELEMENTU");
  if (Nt || moment) {
    auto R = [&](const TZestawSil& z) {
      if (en) return EN(z).Rozciaganie;
      return Zginanie(z.M1, MR1(z), fiL) + (n.NRt > 0 ? z.Nt / n.NRt : 0) + Zginanie(z.M2, MR2(z));
    };
    const double rMax = R(mx), rMin = m.RozneZestawy ? R(mn) : -1;
    const TZestawSil& z = rMax > rMin ? mx : mn;
    c.Nt = z.Nt;
    ustaw(z);
    WierszRozciaganiaZwichrzenia(w, std::max(rMax, rMin));
  }
  if (Nc) {
    double fi = st.fi;
    if (fi == 0) {
      fi = 1.0;
      s.Statecznosc.fi = 1.0;
    }
    const double N = std::max(mx.Nc, mn.Nc);
    c.Nc = N;
    const double wyboczenie = en ? EN(mn.Nc > mx.Nc ? mn : mx).Sciskanie : n.NRc > 0 ? N / (fi * n.NRc) : 0;
    Linia(w, ZakonczenieWiersza(w, "  Nc/(fi*NRc) = ", wyboczenie));
    if (c.M1 > 0 || c.M2 > 0) {
      const auto& b = s.WspolczynnikiBeta;
      auto U = [&](const TZestawSil& z, int o0, int os) {
        if (en) {
          const TElementEN e = EN(z);
          return os == 1 ? e.InterakcjaY : e.InterakcjaZ;
        }
        const double fik = os == 1 ? st.fi1 : st.fi2;
        return b[o0] * Zginanie(z.M1, MR1(z), fiL) + (n.NRc > 0 && fik > 0 ? z.Nc / (fik * n.NRc) : 0) +
               b[o0 + 1] * Zginanie(z.M2, MR2(z)) + b[o0 + 1 + os];
      };
      const double max1 = U(mx, 0, 1), max2 = U(mx, 0, 2);
      const double min1 = m.RozneZestawy ? U(mn, 4, 1) : -1, min2 = m.RozneZestawy ? U(mn, 4, 2) : -1;
      const bool maks = max1 > min1 || max2 > min2;
      const int o0 = maks ? 0 : 4;
      ustaw(maks ? mx : mn);
      // The factors of the moments: β and Δ of the Polish code; kyy and kzz
      // of the European code's interaction, which has no correction terms.
      double b1 = b[o0], b2 = b[o0 + 1], D1 = b[o0 + 2], D2 = b[o0 + 3];
      if (en) {
        const TElementEN e = EN(maks ? mx : mn);
        b1 = e.k.kyy;
        b2 = e.k.kzz;
        D1 = D2 = 0;
      }
      Linia(w, std::string("     Wsp.beta b") + LiteraOsi(s, 1) + "= " + G4(w, b1) + "         b" + LiteraOsi(s, 2) +
                   "= " + G4(w, b2));
      Linia(w, std::string("     Poprawki D") + LiteraOsi(s, 1) + "= " + F(w, 2, D1) + "      D" + LiteraOsi(s, 2) +
                   "= " + F(w, 2, D2));
      WierszyInterakcji(w, maks ? max2 : min2, maks ? max1 : min1);
    }
  }
  if (s.WytezeniePrzekroju > s.WytezenieElementu) {
    Linia(w, "  ---------------------------");
    Linia(w, "  O nośności elementu decyduje nośność przekroju: " + F(w, 2, s.WytezeniePrzekroju));
  }
}

}  // namespace

void RaportElementuSt(Wyniki& w) {
  TStanStali& s = w.Stal;
  const TSilyElementu& f = w.Wymiarowanie.SilyElementu;
  const std::int32_t pierwszy = s.ZbiorWyboru.empty() ? 1 : s.ZbiorWyboru[0];
  const RekordStali rek = Rekord(s, pierwszy);
  const TRaportSt r{w,
                    s,
                    w.Wymiarowanie,
                    f,
                    s.OpisPrzekrojuStali,
                    s.Nosnosci,
                    s.RaportPelny,
                    f.Max,
                    f.Min,
                    f.JestSciskanie(),
                    f.JestRozciaganie(),
                    f.JestM1(),
                    f.JestM2(),
                    f.Max.V1 > 0 || f.Min.V1 > 0,
                    f.Max.V2 > 0 || f.Min.V2 > 0,
                    pierwszy,
                    rek,
                    rek && rek.Rezerwa() != 0 && rek.Klasa() < 3};
  // The class block, told which kinds of force exist.
  s.SilyBiezace = TSilyBiezace{r.Nc ? 1.0 : 0, 0, r.M1 ? 1.0 : 0, r.M2 ? 1.0 : 0, r.V1 ? 1.0 : 0, r.V2 ? 1.0 : 0};
  KlasyRaportu(w, true);
  r.CechyGeometryczne();
  r.Nosnosci();
  r.ObciazeniaObliczeniowe();
  r.WykorzystaniePrzekroju();
  r.Wyboczenie();
  r.Zwichrzenie();
  r.WykorzystanieElementu();
}

}  // namespace qd6::wyniki
