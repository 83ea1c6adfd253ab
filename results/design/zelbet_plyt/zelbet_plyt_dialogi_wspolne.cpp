#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "common/klasy_betonu.h"
#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "common/rekordy_obciazen.h"
#include "common/rodzaj_obliczen.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/dialogi/odchylka.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/opis_wariantu.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

std::string Mm(const Wyniki& w, double v) { return G4(w, v) + " mm"; }

int LiczbaPoStrzalce(const Wyniki& w, const std::string& tekst, bool wyzej) {
  return std::max(2, static_cast<int>(std::lround(TekstNaLiczbe(w.Liczby, tekst))) + (wyzej ? 1 : -1));
}

double RozstawPoStrzalce(const Wyniki& w, const std::string& tekst, bool wyzej) {
  return std::clamp(TekstNaLiczbe(w.Liczby, tekst) + (wyzej ? 1 : -1), 30.0, 500.0);
}
std::string Mpa(const Wyniki& w, double v) { return G4(w, v) + " MPa"; }

void WypelnijListeWariantow(Wyniki& w, ui::ComboBox& lista, const std::string& separator) {
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), war));  // its message is shown
  lista.Items().Clear();
  const std::int32_t B = w.LiczbaBazowych(), V = w.LiczbaWariantow();
  for (std::int32_t v = 1; v <= V; ++v) {
    const std::string nazwa = v <= static_cast<std::int32_t>(war.size()) ? war[v - 1].Nazwa.Tekst() : "";
    std::string t = std::to_string(v);
    if (v > B) t += "/" + std::to_string(v - B);
    lista.Items().Add(t + separator + nazwa);
  }
}

int LiczbaWariantowStalych(Wyniki& w) {
  int n = 0;
  for (std::int32_t a : w.AtrybutyWariantow) n += (a == 1 || a == 10) ? 1 : 0;
  return n;
}

bool SaWariantyZmienne(Wyniki& w) {
  for (std::int32_t a : w.AtrybutyWariantow)
    if (std::abs(a) >= 2 && std::abs(a) <= 4) return true;
  return false;
}

bool SaMnoznikiObciazenia(Wyniki& w) {
  for (std::size_t i = 0; i < w.AtrybutyWariantow.size(); ++i) {
    const int a = std::abs(w.AtrybutyWariantow[i]);
    if (a < 1 || a > 4) continue;
    const double p = i < w.MnoznikiDodatnie.size() ? w.MnoznikiDodatnie[i] : 1.0;
    const double m = i < w.MnoznikiUjemne.size() ? w.MnoznikiUjemne[i] : 1.0;
    if (p != 1 || m != 1) return true;
  }
  return false;
}

void OstrzezenieObwiedni(Wyniki& w, int indeks) {
  if (indeks == 0 && !SaWariantyZmienne(w)) Komunikat(w, "UWAGA", "Nie ma obciążeń zmiennych");
  const int stale = LiczbaWariantowStalych(w);
  if (indeks == 1 && stale < 2) Komunikat(w, "UWAGA", "Za mało obciążeń stałych", "(" + std::to_string(stale) + ")");
}

void ZapiszObwiednieZestawu(Wyniki& w, int indeks) {
  UstawieniaWynikow& m = w.Menu;
  m.AutomatEN = m.WyborKombEN = m.SumujObw = m.WyborObw = false;
  if (indeks == 0) {
    if (!SaMnoznikiObciazenia(w)) Komunikat(w, "UWAGA", "Nie ma mnożników obciążenia");
    if (!SaWariantyZmienne(w)) Komunikat(w, "UWAGA", "Nie ma obciążeń zmiennych");
    m.SumujObw = true;
  } else {
    if (LiczbaWariantowStalych(w) < 2) Komunikat(w, "UWAGA", "Za mało obciążeń stałych");
    m.WyborObw = true;
  }
  m.ObliczenObw = true;
}

bool IstniejePlikPreferencji(Wyniki& w, const std::string& nazwa) {
  std::error_code e;
  return std::filesystem::exists(SciezkaPreferencji(w, nazwa), e);
}

bool CzytajPreferencjeDialogu(Wyniki& w, const std::string& nazwa, ui::SpeedButton& zapisz, ui::SpeedButton& usun) {
  const bool zestawy = PlikZestawow(w).Istnieje();
  const bool jest = IstniejePlikPreferencji(w, nazwa);
  usun.SetVisible(jest);
  if ((w.ZelbetPlyt.DefiniowanieMiejsca || !zestawy) && jest) {
    CzytajPreferencjeZelb(w, SciezkaPreferencji(w, nazwa));
    zapisz.GetFont().Color = ui::clPurple;
  }
  return zestawy;
}

void WypelnijSredniceZestawu(const UstawieniaLiczb& u, ui::ComboBox& l, int gatunek, bool tarcza, double srednica) {
  l.Items().Clear();
  for (const std::string& d : SredniceGatunku(gatunek, tarcza)) l.Items().Add(d + " mm");
  int wybor = -1;
  if (srednica != 0)
    for (int i = 0; i < l.Items().Count(); ++i)
      if (std::fabs(TekstNaLiczbe(u, l.Items()[i]) - srednica) < 1e-6) wybor = i;
  if (wybor < 0) wybor = std::min(DomyslnaSrednica(gatunek), l.Items().Count() - 1);
  l.SetItemIndex(wybor);
}

void PodlaczWymiarowanieEksperckie(Wyniki& w, ui::CheckBox& ekspert) {
  ekspert.OnClick = [&w, &ekspert](ui::Component*) {
    const TStanZelbetuPlyt& s = w.ZelbetPlyt;
    if (s.TylkoPodglad) {
      if (ekspert.Checked() != (s.AktualneDaneZelb.Ekspert != 0)) ekspert.SetChecked(s.AktualneDaneZelb.Ekspert != 0);
      return;
    }
    if (ekspert.Checked() && !Komunikat(w, "PYTANIE", "Wymiarowanie eksperckie", "Kontynuować?", "Tak", "Nie"))
      ekspert.SetChecked(false);
  };
}

bool ZapiszPlikPreferencji(Wyniki& w, const std::string& nazwa, const std::vector<std::string>& linie) {
  if (IstniejePlikPreferencji(w, nazwa) && !Komunikat(w, "PYTANIE", "Opis preferencji już jest", "Zmienić?", "Tak", "Nie"))
    return false;
  return ZapiszPreferencje(w, nazwa, linie);
}

bool UsunPlikPreferencji(Wyniki& w, const std::string& nazwa) {
  if (!Komunikat(w, "PYTANIE", "Usunąć plik preferencji wymiarowania?", "", "Tak", "Nie")) return false;
  std::error_code e;
  std::filesystem::remove(SciezkaPreferencji(w, nazwa), e);
  return true;
}

void UstawPrzyciskiPreferencji(ui::SpeedButton& zapisz, ui::SpeedButton& usun, ui::SpeedButton& pomoc) {
  zapisz.SetCaption("Zapisz");
  zapisz.SetHint("Zapisz plik preferencji wymiarowania");
  usun.SetCaption("Usuń");
  usun.SetHint("Usuń plik preferencji wymiarowania");
  pomoc.SetCaption("?");
}

void UstawGrupeObciazen(ui::GroupBox& grupa, const KontrolkiObciazen& k) {
  grupa.SetCaption(" Dla obciążeń z ");
  k.Obw.SetCaption("Obwiedni");
  k.War.SetCaption("Wariantu");
  k.ListaObw.Style = ui::csDropDownList;
  k.ListaObw.Items().Add("Przez sumowanie");
  k.ListaObw.Items().Add("Wybór ze stałych");
  k.ListaWar.Style = ui::csDropDownList;
  k.ListaWar.SetVisible(false);
  k.Lista.SetCaption("Lista");
}

ui::Group OpisGrupyObciazen(ui::GroupBox& grupa, const KontrolkiObciazen& k) {
  return ui::Group(grupa, ui::Grid(3, {&k.Obw, ui::Chars(k.ListaObw, 18), &k.Lista, &k.War, ui::Chars(k.ListaWar, 18),
                                       ui::Empty()}));
}

void UstawGrupeSytuacji(ui::GroupBox& grupa, ui::RadioButton& trwala, ui::RadioButton& wyjatkowa, ui::SpeedButton& opis) {
  grupa.SetCaption(" Sytuacja ");
  trwala.SetCaption("Trwała i przejściowa");
  wyjatkowa.SetCaption("Wyjątkowa");
  opis.SetCaption("Opis");
}

ui::Group OpisGrupySytuacji(ui::GroupBox& grupa, ui::RadioButton& trwala, ui::RadioButton& wyjatkowa,
                            ui::SpeedButton& opis) {
  return ui::Group(grupa, ui::Row{&trwala, &wyjatkowa, &opis});
}

void UstawRodzajWymuszenia(ui::RadioButton& zew, ui::RadioButton& wew) {
  zew.SetCaption("Zewnętrzne");
  zew.SetHint("np.osiadanie podpór");
  wew.SetCaption("Wewnętrzne");
  wew.SetHint("np.skurcz, temperatura");
}

void UstawPodstaweObciazen(Wyniki& w, const KontrolkiObciazen& k) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  const bool zestawy = PlikZestawow(w).Istnieje();
  if (zestawy) {
    (z.Wariant != 0 ? k.War : k.Obw).SetChecked(true);
  } else if (w.LiczbaBazowych() == 1) {
    z.Wariant = 1;
    k.War.SetChecked(true);
    k.Obw.SetVisible(false);
  } else {
    k.Obw.SetChecked(true);
  }
  const std::int64_t liczba = LiczbaZestawow(w);
  if (liczba > 1 || (liczba == 1 && s.NrMiejsca > 1)) {
    if (z.Wariant != 0) {
      k.Obw.SetVisible(false);
      k.ListaWar.SetEnabled(false);
    } else {
      k.War.SetVisible(false);
      k.ListaObw.SetEnabled(false);
    }
  }
}

void PokazTylkoPodstaweZestawu(Wyniki& w, const KontrolkiObciazen& k) {
  const TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  k.Obw.SetVisible(z.Wariant == 0);
  k.War.SetVisible(z.Wariant != 0);
  (z.Wariant == 0 ? k.Obw : k.War).SetChecked(true);
  k.Lista.SetVisible(false);
  k.ListaWar.SetVisible(z.Wariant != 0);
  if (z.Wariant != 0) k.ListaWar.SetItemIndex(z.Wariant - 1);
}

void PodstawaObciazenKlik(Wyniki& w, const KontrolkiObciazen& k) {
  const TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  if (k.Obw.Checked()) {
    WyroznijWybor(k.Obw, k.War);
    k.Lista.SetVisible(true);
    k.Lista.SetEnabled(true);
    k.Lista.SetHint("Lista wariantów");
    k.ListaObw.SetVisible(true);
    k.ListaWar.SetVisible(false);
    k.ListaObw.SetItemIndex(std::max(0, z.RodzajObwiedni - 3));
    return;
  }
  WyroznijWybor(k.War, k.Obw);
  k.ListaObw.SetVisible(false);
  k.ListaWar.SetVisible(true);
  k.ListaWar.SetItemIndex(std::max(0, z.Wariant - 1));
  k.Lista.SetVisible(k.ListaWar.ItemIndex() + 1 > w.LiczbaBazowych());
  k.Lista.SetHint("Lista składników dodatkowego wariantu");
}

void ListaPodstawyObciazen(Wyniki& w, const KontrolkiObciazen& k) {
  const TOknoZelbetu& o = w.ZelbetPlyt.Okno;
  if (k.Obw.Checked()) {
    // The EN envelope kinds of linear statics list what the design takes:
    // the EN factors of the load cases, or the stored EN combinations; the
    // results window's envelope item follows. The PN-B kinds, and every
    // kind of other analyses, list the PN-B multipliers and attributes.
    const std::string t = k.ListaObw.Text();
    const bool liniowa = static_cast<int>(RodzajObliczen(w.NaglowekZadania)) < 2;
    UstawieniaWynikow& m = w.Menu;
    if (liniowa && (t == "Automat wg EN" || t == "Kombinacje wg EN")) {
      w.BiezacyWariant = 0;
      m.AutomatEN = t == "Automat wg EN";
      m.WyborKombEN = !m.AutomatEN;
      m.SumujObw = m.WyborObw = false;
      if (m.AutomatEN && o.ListaAtrybutowPNEN) o.ListaAtrybutowPNEN();
      if (m.WyborKombEN && o.ListaKombinacjiEN) o.ListaKombinacjiEN(0);
      return;
    }
    if (o.ListaAtrybutowPNB) o.ListaAtrybutowPNB();
    return;
  }
  w.BiezacyWariant = k.ListaWar.ItemIndex() + 1;
  if (o.ListaSkladowychWariantu) o.ListaSkladowychWariantu(w.BiezacyWariant);
}

void ZapiszPodstaweObciazen(Wyniki& w, const KontrolkiObciazen& k) {
  TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  if (k.Obw.Checked()) {
    z.Wariant = 0;
    z.RodzajObwiedni = static_cast<std::uint8_t>(std::max(0, k.ListaObw.ItemIndex()) + 3);
    ZapiszObwiednieZestawu(w, k.ListaObw.ItemIndex());
  } else {
    z.Wariant = static_cast<std::uint8_t>(k.ListaWar.ItemIndex() + 1);
  }
}

bool PotwierdzNoweObliczenie(Wyniki& w, bool mapaKazdegoMiejsca) {
  if (!PlikZestawow(w).Istnieje()) return true;
  if (LiczbaZestawow(w) >= w.ZelbetPlyt.NrMiejsca) {
    if (!Komunikat(w, "PYTANIE", "Obliczyć na nowo zbrojenie?", "", "Tak", "Nie")) return false;
  } else if (!mapaKazdegoMiejsca) {
    return true;
  }
  if (w.Plik("WZB", 16).Istnieje()) {
    static_cast<void>(UsunPlik(w, w.Plik("WZB", 16)));  // its message is shown
    w.WlasnaLegendaZbrojenia.clear();
  }
  return true;
}

void ZaznaczObwiedniePoZestawie(Wyniki& w) {
  UstawieniaWynikow& m = w.Menu;
  const std::uint8_t r = w.ZelbetPlyt.AktualneDaneZelb.RodzajObwiedni;
  m.AutomatEN = r == 1;
  m.WyborKombEN = r == 2;
  m.SumujObw = r == 3;
  m.WyborObw = r == 4;
  m.RazemObw = m.ObliczenObw = true;
}

void PodlaczObliczTarczy(Wyniki& w, ui::SpeedButton& oblicz, ui::SpeedButton& x, ui::SpeedButton& y,
                         const std::function<void()>& licz) {
  TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  oblicz.OnClick = [licz](ui::Component*) { licz(); };
  x.OnClick = [&m, licz](ui::Component*) {
    m.TarczaX = true, m.TarczaY = false;
    licz();
  };
  y.OnClick = [&m, licz](ui::Component*) {
    m.TarczaY = true, m.TarczaX = false;
    licz();
  };
}

void ObliczWDialogu(Wyniki& w, const std::function<void()>& zapiszDane, void (*zbroj)(Wyniki&),
                    bool wariantyObliczeniowe) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  s.PoliczonoWOknie = true;
  zapiszDane();
  WlaczTrybZelbetu(s);
  ZaznaczObwiedniePoZestawie(w);
  if (wariantyObliczeniowe) w.Menu.ObliczenWar = true;
  (void)ZmienWariant(w);  // the variant's description is not shown here
  s.Menu.NiezbedneZbr = true;
  zbroj(w);
  UstawFlagiWarstwZbrojenia(w);
  if (s.Okno.Odswiez) s.Okno.Odswiez();
  // The design panel over the result buttons, as after a design.
  if (s.Okno.PokazPrzyciskPrzebicia) s.Okno.PokazPrzyciskPrzebicia();
}

void PodlaczKatZbrojenia(const Wyniki& w, ui::Edit& kat, ui::UpDown& strzalki, ui::Label& enter, ui::Button& ok) {
  // The controls outlive the handlers: both belong to the one dialog.
  const Wyniki* pw = &w;
  ui::Edit* pk = &kat;
  ui::Label* pe = &enter;
  ui::Button* po = &ok;
  auto pokaz = [pw, pk, po](double v) {
    pk->SetText(G4(*pw, std::clamp(v, -90.0, 90.0)) + "°");
    po->SetFocus();
  };
  kat.OnKeyPress = [pw, pk, pe, pokaz](ui::Component*, ui::KeyChar& k) {
    if (KlawiszPolaLiczby(k, *pe, true)) pokaz(TekstNaLiczbe(pw->Liczby, pk->Text()));
  };
  strzalki.OnClick = [pw, pk, pe, pokaz](ui::Component*, ui::UDBtnType b) {
    pe->SetVisible(false);
    pokaz(TekstNaLiczbe(pw->Liczby, pk->Text()) + (b == ui::btNext ? 5 : -5));
  };
}

bool WytrzymalosciPoprawne(const Wyniki& w, ui::Edit& obliczeniowa, ui::Edit& charakterystyczna) {
  const double d = TekstNaLiczbe(w.Liczby, obliczeniowa.Text()), k = TekstNaLiczbe(w.Liczby, charakterystyczna.Text());
  if (d == 0 || k == 0) {
    Komunikat(w, "BŁĄD", "Wytrzymałość nie może być zerem");
    (d == 0 ? obliczeniowa : charakterystyczna).SetFocus();
    return false;
  }
  if (k < d) {
    Komunikat(w, "UWAGA", "Wartość obliczeniowa nie może", "być większa od charakterystycznej");
    obliczeniowa.SetFocus();
    return false;
  }
  return true;
}

bool ZadajInnyBeton(Wyniki& w, ui::ComboBox& klasy) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TZbrojenieObszaru& z = s.AktualneDaneZelb;
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(false);
  TFormOdchylka d(w);
  d.Rodzaj = RodzajOdchylki::WytrzymaloscOd10;
  PrzygotujDialog(w, d);
  d.SetCaption("Wytrzymałość fck");
  d.EditOdchylka.SetText("10 MPa");
  const bool ok = PokazDialogWMiejscu(w, d) == ui::mrOk;
  if (ok) {
    z.Fck = TekstNaLiczbe(w.Liczby, d.EditOdchylka.Text());
    z.WytrzKlasy = z.Fck / 0.8;
  } else {
    klasy.SetItemIndex(z.Beton - 1);
  }
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(true);
  return ok;
}

void PokazWytrzymalosciBetonu(const Wyniki& w, const EtykietyBetonu& e) {
  const TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  const UstawieniaLiczb& u = w.Liczby;
  e.Ecm.SetCaption("Ecm:" + FormatujWartosc(u, 2, 15, 0, z.Ecm) + " MPa");
  e.Fck.SetCaption("fck: " + FormatujWartosc(u, 2, 15, 2, z.Fck));
  e.Fcd.SetCaption("fcd: " + FormatujWartosc(u, 2, 15, 2, z.Fcd));
  e.Fctm.SetCaption("fctm: " + FormatujWartosc(u, 2, 15, 2, z.Fctm));
  e.Fctk.SetCaption("fctk: " + FormatujWartosc(u, 2, 15, 2, WartosciBetonuEN(z.Fck).Fctk));
}

void PokazUsunZadane(Wyniki& w, ui::CheckBox& usun, ui::SpeedButton& pamiec, ui::SpeedButton* pomoc) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  usun.SetVisible(false);
  if (!s.TylkoPodglad) {
    const bool zadane = std::any_of(s.ZbrojenieWPunktach.begin(), s.ZbrojenieWPunktach.end(), [](const TZbrojeniePlyty& r) {
      return r.Zadane[0] > 0 || r.Zadane[1] > 0 || r.Zadane[2] > 0 || r.Zadane[3] > 0;
    });
    usun.SetVisible(zadane);
    bool flaga = false;
    if (zadane && CzytajFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "UsunZad", flaga)) usun.SetChecked(flaga);
  }
  pamiec.SetVisible(usun.Visible());
  if (pomoc) pomoc->SetVisible(usun.Visible());
}

void PodlaczPamiecUsunZadane(ui::CheckBox& usun, ui::SpeedButton& pamiec) {
  pamiec.OnClick = [&usun](ui::Component*) {
    (void)ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "UsunZad", usun.Checked());  // a setting: a failed write keeps the stored one
  };
}

int MnoznikPrzypadku(int mnoznik, bool staly) {
  if (mnoznik == 0 || mnoznik == 100) return staly ? 135 : 150;
  if (mnoznik == 135 && !staly) return 150;
  if (mnoznik == 150 && staly) return 135;
  return mnoznik;
}

double OtulinaWarstwyWewnetrznej(double wlasna, double otulinaZewnetrznej, double fiZewnetrznej) {
  return std::max(wlasna, otulinaZewnetrznej + fiZewnetrznej);
}

double PropozycjaOtuliny(const Wyniki& w, const std::array<ui::Edit*, 4>& otuliny,
                         const std::array<ui::ComboBox*, 4>& srednice, int k, double minimum) {
  if (!WarstwaWewnetrzna(k)) return minimum;
  const std::size_t z = static_cast<std::size_t>(k - 1);
  return OtulinaWarstwyWewnetrznej(minimum, TekstNaLiczbe(w.Liczby, otuliny[z]->Text()),
                                   TekstNaLiczbe(w.Liczby, srednice[z]->Text()));
}

void PrzesunWarstweWewnetrzna(const Wyniki& w, const std::array<ui::Edit*, 4>& otuliny,
                              const std::array<ui::ComboBox*, 4>& srednice, int k) {
  if (k != 0 && k != 2) return;
  const std::size_t z = static_cast<std::size_t>(k), i = z + 1;
  const double c = TekstNaLiczbe(w.Liczby, otuliny[z]->Text()), fi = TekstNaLiczbe(w.Liczby, srednice[z]->Text());
  const double ci = TekstNaLiczbe(w.Liczby, otuliny[i]->Text());
  if (ci >= c && ci < c + fi) otuliny[i]->SetText(FormatujLiczbe(w.Liczby, 0, c + fi) + " mm");
}

bool WarstwyWJednymMiejscu(double c1, double fi1, double c2, double fi2) {
  // Bars that only touch (one layer starting where the other ends) are two
  // layers; a hundredth of a millimetre absorbs the typed and shown values.
  constexpr double luz = 0.01;
  return c1 + fi1 - c2 > luz && c2 + fi2 - c1 > luz;
}

void OstrzezOWarstwachWJednymMiejscu(Wyniki& w, const double (&otuliny)[4], const double (&srednice)[4]) {
  static const char* const nazwy[4] = {"dX", "dY", "gX", "gY"};
  for (int z = 0; z < 4; z += 2) {
    const int k = z + 1;
    if (!WarstwyWJednymMiejscu(otuliny[z], srednice[z], otuliny[k], srednice[k])) continue;
    Komunikat(w, "UWAGA", std::string("Warstwy ") + nazwy[z] + " i " + nazwy[k] + " leżą w jednym miejscu",
              std::string("(otulenie ") + nazwy[k] + " co najmniej " + Mm(w, otuliny[z] + srednice[z]) + ")");
  }
}

}  // namespace qd6::wyniki
