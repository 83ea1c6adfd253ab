// The control names of the model editor's forms: every form of the table
// dane/kontrolki_formularzy.txt is built as its opener builds it and every
// control the table names for it is looked up by that name, the one an
// automation script uses ("set TFormTermika.EditPP 20").
#include <memory>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "editor/okno/edycja/dialog_promienia.h"
#include "editor/okno/edycja/dialog_przegubu.h"
#include "editor/okno/edycja/dialog_przesuwu.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/edycja/dialogi_lukow.h"
#include "editor/okno/edycja/fragment_wspolrzednych.h"
#include "editor/okno/edycja/grupy_elementow.h"
#include "editor/okno/edycja/osie_poziomy.h"
#include "editor/okno/materialy/baza_materialow.h"
#include "editor/okno/materialy/dialogi_materialow.h"
#include "editor/okno/materialy/dialogi_pelne.h"
#include "editor/okno/nowy/dialog_cad.h"
#include "editor/okno/nowy/dane_stozka.h"
#include "editor/obciazenia/okno_listy_schematow.h"
#include "editor/okno/siatka/dane_kuli.h"
#include "editor/okno/siatka/dane_walca.h"
#include "editor/okno/legenda.h"
#include "editor/okno/siatka/obszar_czworokata.h"
#include "editor/okno/siatka/obszar_ksztaltow.h"
#include "editor/okno/siatka/obszar_stozkowy.h"
#include "editor/okno/okno_brzegu.h"
#include "editor/okno/obciazenia/okno_ciezaru.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/ruchome/okno_drogowe.h"
#include "editor/okno/okno_formatu.h"
#include "editor/okno/okno_ikon.h"
#include "editor/okno/obciazenia/ruchome/okno_kolejowe.h"
#include "editor/okno/siatka/okno_luku_siatki.h"
#include "editor/okno/okno_palety.h"
#include "editor/okno/siatka/okno_plaszczyzny.h"
#include "editor/okno/obciazenia/ruchome/okno_ruch_dow.h"
#include "editor/okno/siatka/okno_sciany.h"
#include "editor/okno/obciazenia/okno_sily.h"
#include "editor/okno/obciazenia/ruchome/okno_sily_polowej.h"
#include "editor/okno/obciazenia/okno_sily_txt.h"
#include "editor/okno/obciazenia/cisnienia/okno_stare_nowe.h"
#include "editor/okno/obciazenia/okno_szkod.h"
#include "editor/okno/obciazenia/okno_termiki.h"
#include "editor/okno/obciazenia/okno_typu_linii.h"
#include "editor/okno/obciazenia/okno_warstwy.h"
#include "editor/okno/obciazenia/okno_wiatru.h"
#include "editor/okno/opcje_obliczen.h"
#include "editor/okno/siatka/pliki_tekstowe.h"
#include "editor/okno/siatka/podwojne_elementy.h"
#include "editor/okno/obciazenia/rozklad_okna.h"
#include "editor/okno/obciazenia/cisnienia/okno_silosu.h"
#include "editor/okno/nowy/start_belki.h"
#include "editor/okno/nowy/start_powloki.h"
#include "editor/okno/nowy/start_sciany.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/podpory/dialog_edycja_pdp.h"
#include "editor/okno/podpory/dialog_muru.h"
#include "editor/okno/podpory/dialog_nieliniowy.h"
#include "editor/okno/podpory/dialog_pdp_txt.h"
#include "editor/okno/podpory/dialog_polprzestrzeni.h"
#include "editor/okno/podpory/dialog_warstw.h"
#include "editor/okno/podpory/dialog_wiezow.h"
#include "editor/okno/podpory/dialog_winklera.h"
#include "editor/okno/podpory/dialogi_podpor.h"
#include "editor/okno/podpory/okno_szablonu.h"
#include "editor/okno/podpory/zmienny_uklad_okna.h"
#include "editor/okno/przekroje/dialogi_przekrojow.h"
#include "editor/okno/przekroje/okno_grubosci_zmiennej.h"
#include "editor/okno/przekroje/kierunek_przekroju.h"
#include "editor/okno/przekroje/skala_wartosci.h"
#include "testy_wsparcie/nazwy_kontrolek.h"

namespace qd6::edytor::test {
namespace {

class NazwyKontrolekEdytora : public TestOkna {
 protected:
  // What the forms hold on to while they live.
  TObcDrogowe pojazd{};
  TSilaPola sila{};
  TParametryStozka stozek{};
  ParametryGruboscZmiennej grubosc{};
  std::vector<TOsKonstrukcyjna> osie;
  std::int32_t skala = 1;
  bool opis = false;
};

TEST_F(NazwyKontrolekEdytora, EveryFormCarriesTheControlsOfItsTable) {
  // The main window on the example portal frame; the dialogs are built on
  // its program state.
  auto glowne = OtworzRame();
  Edytor& e = E();
  using F = ::qd6::testy::FabrykaFormy;
  auto z = [](auto* forma) { return std::unique_ptr<ui::Form>(forma); };
  std::map<std::string, F> fabryki;
  fabryki["TFormBazaMat"] = [&] { return z(new TFormBazaMat(e, folder_.string(), false, [] {})); };
  fabryki["TFormBrzeg"] = [&] { return z(new TFormBrzeg(e, [](char32_t&) {})); };
  fabryki["TFormBusines"] = [&] { return z(new TFormBusines(e, TPodloze{}, false, true)); };
  fabryki["TFormCAD"] = [&] { return z(new TFormCAD(e, (folder_ / "Test.DXF").string(), [] {})); };
  fabryki["TFormCW"] = [&] { return z(new TFormCW(e, true)); };
  fabryki["TFormCzworoBok"] = [&] { return z(new TFormCzworoBok(e, {1, 2, 3, 4}, 2, 2)); };
  fabryki["TFormDaneDoMuru"] = [&] { return z(new TFormDaneDoMuru()); };
  fabryki["TFormDaneKuli"] = [&] { return z(new TFormDaneKuli(e)); };
  fabryki["TFormDaneStozka"] = [&] { return z(new TFormDaneStozka(e)); };
  fabryki["TFormDaneWalca"] = [&] { return z(new TFormDaneWalca(e)); };
  fabryki["TFormDrewno"] = [&] { return z(new TFormDrewno(e)); };
  fabryki["TFormDrogowe"] = [&] { return z(new TFormDrogowe(e, pojazd, false)); };
  fabryki["TFormEdycjaPdp"] = [&] { return z(new TFormEdycjaPdp(e, TOpisPodpory{}, 4)); };
  fabryki["TFormFormat"] = [&] { return z(new TFormFormat(e, false, [](char32_t&) {})); };
  fabryki["TFormFund"] = [&] { return z(new TFormFund(e)); };
  fabryki["TFormGrZebro"] = [&] { return z(new TFormGrZebro(e, false)); };
  fabryki["TFormGrubPow"] = [&] { return z(new TFormGrubPow(e)); };
  fabryki["TFormGrupyElem"] = [&] { return z(new TFormGrupyElem(e, &*glowne, false)); };
  fabryki["TFormIkony"] = [&] { return z(new TFormIkony(*glowne, e)); };
  fabryki["TFormKierPrz"] = [&] { return z(new TFormKierPrz(e, TFormKierPrz::Ustawienia{}, [](bool) {})); };
  fabryki["TFormKolej"] = [&] { return z(new TFormKolej(e, pojazd, false)); };
  fabryki["TFormKolo"] = [&] { return z(new TFormKolo(e)); };
  fabryki["TFormKonce"] = [&] { return z(new TFormKonce(e)); };
  fabryki["TFormListaSchematow"] = [&] { return z(new TFormListaSchematow(e, 400)); };
  fabryki["TFormLukowy"] = [&] { return z(new TFormLukowy(e, 1, 2, 3)); };
  fabryki["TFormMatInny"] = [&] { return z(new TFormMatInny(e)); };
  fabryki["TFormMatPelny"] = [&] { return z(new TFormMatPelny(e, folder_.string())); };
  fabryki["TFormMatPow"] = [&] { return z(new TFormMatPow(e, folder_.string())); };
  fabryki["TFormMotyw"] = [&] { return z(new TFormMotyw(e)); };
  fabryki["TFormNaProstej"] = [&] { return z(new TFormNaProstej(e, {{0, 0, 0}, {6, 0, 0}}, false, 0)); };
  fabryki["TFormNielinPdp"] = [&] { return z(new TFormNielinPdp(e, {}, {}, TypModeluZadania::RamaPlaska, 1e-6)); };
  fabryki["TFormNowaLinia"] = [&] { return z(new TFormNowaLinia(e)); };
  fabryki["TFormNowaSilaR"] = [&] { return z(new TFormNowaSilaR(e, sila, 1, false, false, opis)); };
  fabryki["TFormOblicz"] = [&] { return z(new TFormOblicz(e)); };
  fabryki["TFormOpis"] = [&] { return z(new TFormOpis()); };
  fabryki["TFormOpisPrg"] = [&] { return z(new TFormOpisPrg(e, "Przeguby")); };
  fabryki["TFormOpisSym"] = [&] { return z(new TFormOpisSym(e, 1, {})); };
  fabryki["TFormOsiePoz"] = [&] { return z(new TFormOsiePoz(e, glowne.get(), osie)); };
  fabryki["TFormPaleta"] = [&] { return z(new TFormPaleta(e, &*glowne->Legenda, 1)); };
  fabryki["TFormPdpTxt"] = [&] { return z(new TFormPdpTxt(e, {})); };
  fabryki["TFormPliki"] = [&] { return z(new TFormPliki(e)); };
  fabryki["TFormPodatna"] = [&] { return z(new TFormPodatna(e)); };
  fabryki["TFormPodwojny"] = [&] { return z(new TFormPodwojny(e)); };
  fabryki["TFormPodzBelek"] = [&] { return z(new TFormPodzBelek(e)); };
  fabryki["TFormPrzekroj"] = [&] { return z(new TFormPrzekroj(e, true)); };
  fabryki["TFormPrzesunPdp"] = [&] { return z(new TFormPrzesunPdp(e, glowne.get(), nullptr)); };
  fabryki["TFormPrzesunWez"] = [&] { return z(new TFormPrzesunWez(e, {1})); };
  fabryki["TFormRomb"] = [&] { return z(new TFormRomb(e, 1, 2, 3, 2, 2, {})); };
  fabryki["TFormRuchDow"] = [&] { return z(new TFormRuchDow(e, pojazd, {})); };
  fabryki["TFormSciana"] = [&] { return z(new TFormSciana(e)); };
  fabryki["TFormScianaPow"] = [&] { return z(new TFormScianaPow(e)); };
  fabryki["TFormSilos"] = [&] { return z(new TFormSilos(e, TTypObcCiaglego{})); };
  fabryki["TFormSilyS"] = [&] { return z(new TFormSilyS(e, {})); };
  fabryki["TFormSilyTxt"] = [&] { return z(new TFormSilyTxt(e, {})); };
  fabryki["TFormSkala"] = [&] { return z(new TFormSkala(e, {"1"}, skala, [] {})); };
  fabryki["TFormSkladUs"] = [&] { return z(new TFormSkladUs(e, {}, false, 600)); };
  fabryki["TFormSlup"] = [&] { return z(new TFormSlup(e)); };
  fabryki["TFormStal"] = [&] { return z(new TFormStal(e)); };
  fabryki["TFormStareNowe"] = [&] { return z(new TFormStareNowe(e, [] {}, [](ui::KeyChar&) {})); };
  fabryki["TFormStartBelki"] = [&] { return z(new TFormStartBelki(e)); };
  fabryki["TFormStartPowloki"] = [&] { return z(new TFormStartPowloki(e)); };
  fabryki["TFormStartTarczy"] = [&] { return z(new TFormStartTarczy(e)); };
  fabryki["TFormStozek"] = [&] { return z(new TFormStozek(e, stozek)); };
  fabryki["TFormSypkie"] = [&] { return z(new TFormSypkie(e, 6, 3, TTypObcCiaglego{})); };
  fabryki["TFormSzkody"] = [&] { return z(new TFormSzkody(e, obciazenia::RodzajSzkody::OdksztalceniePoziome, 4, {})); };
  fabryki["TFormSztywna"] = [&] { return z(new TFormSztywna(e)); };
  fabryki["TFormTermika"] = [&] { return z(new TFormTermika(e, {})); };
  fabryki["TFormTrojkat"] = [&] { return z(new TFormTrojkat(e, 1, 2, 3, 2, 2)); };
  fabryki["TFormTypLin"] = [&] { return z(new TFormTypLin(e, TTypLinii{}, "Typ linii")); };
  fabryki["TFormUstNaLuku"] = [&] { return z(new TFormUstNaLuku(e)); };
  fabryki["TFormUsunPod"] = [&] { return z(new TFormUsunPod(e, {})); };
  fabryki["TFormUsuwanie"] = [&] { return z(new TFormUsuwanie()); };
  fabryki["TFormWarstwy"] = [&] { return z(new TFormWarstwy(e, {TPodloze{}}, 1, false, 0, true)); };
  fabryki["TFormWiatr"] = [&] { return z(new TFormWiatr(e, false, {}, [](ui::KeyChar&) {})); };
  fabryki["TFormWinkler"] = [&] { return z(new TFormWinkler(e, TPodloze{}, {})); };
  fabryki["TFormWspWezla"] = [&] { return z(new TFormWspWezla(e, 0, 0, 0)); };
  fabryki["TFormPromien"] = [&] { return z(new TFormPromien(e, std::nullopt)); };
  fabryki["TFormWybierzZmienneB"] = [&] { return z(new TFormWybierzZmienneB()); };
  fabryki["TFormWyborXYZ"] = [&] { return z(new TFormWyborXYZ(e, false, [](ui::KeyChar&) {})); };
  fabryki["TFormWycinek"] = [&] { return z(new TFormWycinek(e, 1, 2, 3, 2)); };
  fabryki["TFormZamien"] = [&] { return z(new TFormZamien(e, "Materiał", {"1 Beton"})); };
  fabryki["TFormZmiennaGr"] = [&] { return z(new TFormZmiennaGr(e, grubosc, 0.2)); };
  // The main window is the open one.
  ::qd6::testy::SprawdzNazwyKontrolek(fs::path(QD6_SOURCE_DIR) / "editor/okno/tests/dane/kontrolki_formularzy.txt", fabryki,
                               {{"TFormDane", glowne.get()}});
}

}  // namespace
}  // namespace qd6::edytor::test
