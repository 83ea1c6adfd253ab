// The control names of the results program's forms: every form of the
// table dane/kontrolki_formularzy.txt is built as its opener builds it and
// every control the table names for it is looked up by that name, the one
// an automation script uses ("click TFormWyniki.ListaUgNew").
#include <memory>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/miejsca_zbrojenia.h"
#include "komunikaty/okno_obrotow.h"
#include "komunikaty/okno_opisu_fragmentu.h"
#include "komunikaty/okno_podpisu.h"
#include "common/rekordy_ppoz.h"
#include "results/design/drewno/drewno_dialogi.h"
#include "results/design/kalkulator/okno_danych.h"
#include "results/design/kalkulator/okno_wynikow.h"
#include "results/design/stal/stal_forma_wymiar.h"
#include "results/design/stal/stal_forma_wynik.h"
#include "results/design/zelbet/strakon_biblioteka.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_powloki_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_tarczy_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_kalkulator.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_dialog.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_powloki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_tarczy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_dialog.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_plyty_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_powloki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_powloki_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_tarczy_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_warianty_do_rys.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wybor_miejsc.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wybor_wariantu.h"
#include "results/dialogi/hipoteza.h"
#include "results/dialogi/lista_atrybutow.h"
#include "results/dialogi/nowy_en.h"
#include "results/dialogi/odchylka.h"
#include "results/zestaw_okien/pomoc_tekstowa.h"
#include "results/dialogi/stan_uzytkowalnosci.h"
#include "results/dialogi/wariant_dodany.h"
#include "results/dialogi/wybor_xyz.h"
#include "results/grunt/dialog_danych_gruntu.h"
#include "results/okno/grunt/wykres_w_pionie.h"
#include "results/listy/odczyt_odporu.h"
#include "results/listy/odczyt_sil.h"
#include "results/listy/odczyty.h"
#include "results/listy/odczyty_plaskie.h"
#include "results/listy/okno_listy.h"
#include "results/listy/opis_wydruku.h"
#include "results/listy/strzalka.h"
#include "results/okno/zelbet/dane_belki_plyty.h"
#include "results/okno/zelbet/dane_slupa_plyty.h"
#include "results/okno/zelbet/dialog_belek_plyty.h"
#include "results/okno/grunt/dialog_ciezaru_podpor.h"
#include "results/okno/grunt/dialog_ekwiwalentu.h"
#include "results/okno/zelbet/dialog_obciazen_miejsca.h"
#include "results/okno/zelbet/dialog_palety.h"
#include "results/okno/przebicie/dialog_przebicia_przesun.h"
#include "results/okno/plaskie/dialog_przedzialu.h"
#include "results/okno/warianty/dialog_skladnikow_obwiedni.h"
#include "results/okno/zelbet/dialogi_slupa_plyty.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/okno_zestawienia.h"
#include "results/okno/zelbet/opis_miejsca.h"
#include "results/okno/tests/okno_testowe.h"
#include "results/rysunki/wydruk.h"
#include "results/wyboczenie/dialogi_wyboczenia.h"
#include "testy_wsparcie/nazwy_kontrolek.h"

namespace qd6::wyniki::test {
namespace {

class NazwyKontrolekWynikow : public TestOkna {
 protected:
  // What the forms hold on to while they live.
  TZbrojenieBelki zbrojenie{};
  TMiejscePreta miejsce{};
  TMiejsceOdczytu odczyt{};
  TWarunkiPPoz ppoz{};
  OtoczenieWydruku wydruk{};
  std::vector<zelbet::PunktKonturu> kontur;
  std::vector<int> wybrane;
  std::vector<std::int32_t> pokazane, wybraneBelki;
  int krok = 1, skala = 1;
  bool zarys = false;
  ui::Panel pole{nullptr, "PanelPole"};
  TLista lista;
};

TEST_F(NazwyKontrolekWynikow, EveryFormCarriesTheControlsOfItsTable) {
  Rozwiazana();
  // The main window on the solved portal frame; the dialogs are built on
  // its program state.
  auto glowne = OtworzOknoWynikow<TFormWyniki>(folder_);
  Wyniki& w = Stan();
  wydruk = OtoczenieWydrukuWynikow(w);
  using F = ::qd6::testy::FabrykaFormy;
  auto z = [](auto* forma) { return std::unique_ptr<ui::Form>(forma); };
  std::map<std::string, F> fabryki;
  fabryki["TForm7"] = [&] { return z(new zelbet::TForm7()); };
  fabryki["TFormCW"] = [&] { return z(new TFormCW(w)); };
  fabryki["TFormDaneGrunt"] = [&] { return z(new TFormDaneGrunt(w, [] {})); };
  fabryki["TFormDaneZelbB_EN"] = [&] { return z(new TFormDaneZelbB_EN(w, zbrojenie, 1)); };
  fabryki["TFormDaneZelbEN"] = [&] { return z(new TFormDaneZelbEN(w)); };
  fabryki["TFormDaneZelbO"] = [&] { return z(new TFormDaneZelbO(w)); };
  fabryki["TFormDaneZelbO_EN"] = [&] { return z(new TFormDaneZelbO_EN(w)); };
  fabryki["TFormDaneZelbS_EN"] = [&] { return z(new TFormDaneZelbS_EN(w, zbrojenie, 1, true)); };
  fabryki["TFormDaneZelbT"] = [&] { return z(new TFormDaneZelbT(w)); };
  fabryki["TFormDaneZelbT_EN"] = [&] { return z(new TFormDaneZelbT_EN(w)); };
  fabryki["TFormDoRys"] = [&] { return z(new TFormDoRys(w)); };
  fabryki["TFormEkwiwalent"] = [&] { return z(new TFormEkwiwalent(w, 5, 100)); };
  fabryki["TFormFcdFck"] = [&] { return z(new TFormFcdFck(w)); };
  fabryki["TFormHipoteza"] = [&] { return z(new TFormHipoteza(w)); };
  fabryki["TFormInnaStal"] = [&] { return z(new TFormInnaStal(w)); };
  fabryki["TFormKalkulator"] = [&] { return z(new TFormKalkulator(w)); };
  fabryki["TFormListaAtryb"] = [&] { return z(new TFormListaAtryb(w)); };
  fabryki["TFormListaDoRys"] = [&] { return z(new TFormListaDoRys(w)); };
  fabryki["TFormListaSt"] = [&] { return z(new TFormListaSt(w)); };
  fabryki["TFormListy"] = [&] { return z(new TFormListy(w, [](TLista&) {})); };
  fabryki["TFormNowy"] = [&] { return z(new TFormNowy(w)); };
  fabryki["TFormNowy_EN"] = [&] { return z(new TFormNowy_EN(w)); };
  fabryki["TFormNumerStr"] = [&] { return z(new TFormNumerStr(w, lista)); };
  fabryki["TFormNumeryZ"] = [&] { return z(new TFormNumeryZ(w, odczyt)); };
  fabryki["TFormOd_do"] = [&] { return z(new TFormOd_do(w, 10, -10, 10, -10)); };
  fabryki["TFormOdchylka"] = [&] { return z(new TFormOdchylka(w)); };
  fabryki["TFormOdczytEps"] = [&] { return z(new TFormOdczytEps(w, {}, false)); };
  fabryki["TFormOdczytR"] = [&] { return z(new TFormOdczytR(w, {})); };
  fabryki["TFormOdczytSW"] = [&] { return z(new TFormOdczytSW(w, true, {})); };
  fabryki["TFormOdczytSig"] = [&] { return z(new TFormOdczytSig(w, {}, false)); };
  fabryki["TFormOdczytU"] = [&] { return z(new TFormOdczytU(w, {})); };
  fabryki["TFormOpisBelki"] = [&] { return z(new TFormOpisBelki(w, miejsce, {}, zarys, skala)); };
  fabryki["TFormOpisFrag"] = [&] { return z(new TFormOpisFrag((folder_ / "Rama.OPF").string(), [] { return true; })); };
  fabryki["TFormOtulenia_O"] = [&] { return z(new TFormOtulenia_O(w, 12, 12)); };
  fabryki["TFormOtulenia_P"] = [&] { return z(new TFormOtulenia_P(w)); };
  fabryki["TFormOtulenia_T"] = [&] { return z(new TFormOtulenia_T(w)); };
  fabryki["TFormPPoz"] = [&] { return z(new TFormPPoz(w, ppoz)); };
  fabryki["TFormPPozHelp"] = [&] { return z(new TFormPPozHelp(w, 400, 600)); };
  fabryki["TFormPaleta"] = [&] { return z(new TFormPaleta(w, pole, 1)); };
  fabryki["TFormPodpis"] = [&] { return z(new TFormPodpis(wydruk)); };
  fabryki["TFormProfil"] = [&] { return z(new TFormProfil(w, RodzajListy::SilyPretow)); };
  fabryki["TFormProfilOdp"] = [&] { return z(new TFormProfilOdp(w, {}, {})); };
  fabryki["TFormProfilRea"] = [&] { return z(new TFormProfilRea(w)); };
  fabryki["TFormPrzekroj"] = [&] { return z(new TFormPrzekroj(w, zbrojenie)); };
  fabryki["TFormPrzesunW"] = [&] { return z(new TFormPrzesunW(w, kontur, wybrane, krok, [] {})); };
  fabryki["TFormPrzesuwEN"] = [&] { return z(new TFormPrzesuwEN(w)); };
  fabryki["TFormRysyPlyty"] = [&] { return z(new TFormRysyPlyty(w)); };
  fabryki["TFormRysyPlytyEN"] = [&] { return z(new TFormRysyPlytyEN(w)); };
  fabryki["TFormRysyPowEN"] = [&] { return z(new TFormRysyPowEN(w)); };
  fabryki["TFormRysyPowloki"] = [&] { return z(new TFormRysyPowloki(w)); };
  fabryki["TFormRysyTarczyEN"] = [&] { return z(new TFormRysyTarczyEN(w, "XC1")); };
  fabryki["TFormSilyWBelce"] = [&] { return z(new TFormSilyWBelce(w, {}, pokazane, wybraneBelki)); };
  fabryki["TFormSkalaU"] = [&] { return z(new TFormSkalaU(w)); };
  fabryki["TFormStaleDr"] = [&] { return z(new TFormStaleDr(w)); };
  fabryki["TFormStanU"] = [&] { return z(new TFormStanU(w)); };
  fabryki["TFormStopa"] = [&] { return z(new TFormStopa(w)); };
  fabryki["TFormStrzalka"] = [&] { return z(new TFormStrzalka(w, {})); };
  fabryki["TFormWGlab"] = [&] { return z(new TFormWGlab(w)); };
  fabryki["TFormWarStopy"] = [&] { return z(new TFormWarStopy(w)); };
  fabryki["TFormWokol"] = [&] {
    ObslugaObrotow o;
    o.Czytaj = [&w](const std::string& t) { return TekstNaLiczbe(w.Liczby, t); };
    o.Formatuj = [&w](int cyfry, double v) { return FormatujWartosc(w.Liczby, 0, 4, cyfry, v); };
    return z(new TFormWokol(1, std::move(o)));
  };
  fabryki["TFormWyboczenie"] = [&] { return z(new TFormWyboczenie(w)); };
  fabryki["TFormWyborMiejsc"] = [&] { return z(new TFormWyborMiejsc(w)); };
  fabryki["TFormWyborWariantu"] = [&] { return z(new TFormWyborWariantu(w)); };
  fabryki["TFormWyborXYZ"] = [&] { return z(new TFormWyborXYZ(w, {}, false)); };
  fabryki["TFormWymiarDr"] = [&] { return z(new TFormWymiarDr(w)); };
  fabryki["TFormWymiarSt"] = [&] { return z(new TFormWymiarSt(w)); };
  fabryki["TFormWynikSt"] = [&] { return z(new TFormWynikSt(w)); };
  // The main window is the open one.
  ::qd6::testy::SprawdzNazwyKontrolek(fs::path(QD6_SOURCE_DIR) / "results/okno/tests/dane/kontrolki_formularzy.txt", fabryki,
                               {{"TFormWyniki", glowne.get()}});
}

}  // namespace
}  // namespace qd6::wyniki::test
