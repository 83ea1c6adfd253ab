// Double bars in the headless main window on the example portal (columns
// 1-2 and 4-3, beam 2-3 as bar 2): "Zadaj miejsca.." with its dialog and a
// click on the beam, the read-out label of both members, "Usuń wybrane"
// and "Usuń wszystkie", each read back from .BEL and the header.
#include "common/bufor_listy.h"
#include "common/rekordy_przekroju.h"
#include "editor/okno/materialy/dialogi_materialow.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/podwojne_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace qd6::edytor::test {
namespace {

class PodwojnePrety : public OknoPortalu {
 protected:
  // The portal with a second material and a second section.
  std::unique_ptr<TFormDane> OtworzZDrugimi() {
    EXPECT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    // A second material and a second section for the second member.
    std::vector<TMaterial> m;
    std::vector<TPrzekroj> p;
    EXPECT_EQ(E().Pliki().MAT.CzytajWszystkie(m), StanPliku::Ok);
    EXPECT_EQ(E().Pliki().PRZ.CzytajWszystkie(p), StanPliku::Ok);
    m.push_back(m.at(0));
    m.back().Nazwa.Ustaw("Stal S235");
    p.push_back(p.at(0));
    p.back().Nazwa.Ustaw("HEB 200");
    EXPECT_EQ(E().Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
    EXPECT_EQ(E().Pliki().PRZ.ZapiszWszystkie(p), StanPliku::Ok);
    return Otworz(false);
  }
  TPret Belka() {
    std::vector<TPret> b;
    EXPECT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
    return b.at(1);
  }
  std::vector<char> Bajty(const std::string& ext) {
    std::ifstream f(Plik(ext), std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(f), {});
  }
  // The dialog of "Zadaj miejsca.." answered with the second material and
  // the second section.
  static void WybierajDrugie() {
    ui::App().ModalHandler = [](ui::Form& okno) {
      auto* p = dynamic_cast<TFormPodwojnyPret*>(&okno);
      if (p == nullptr) return;
      p->ComboBoxMat.UserSelect(1);
      p->ComboBoxPrz.UserSelect(1);
      p->ButtonOK.Click();
    };
  }
  std::uint8_t Znacznik() {
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    return h.DrugiePrety;
  }
};

// The dialog lists "1. …", "2. Stal S235" and "2. HEB 200"; the second of
// each chosen, the beam clicked: bar 2 carries material 2 and section 2,
// the columns nothing, the header marks the task. Opened again, the dialog
// shows the last choice.
TEST_F(PodwojnePrety, SecondMemberGivenReadOutAndRemoved) {
  auto f = OtworzZDrugimi();
  PodwojneOkna& d = *f->EdycjaGeometrii->Podwojne;
  std::vector<std::string> materialy;
  int wybranyMat = -1;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* p = dynamic_cast<TFormPodwojnyPret*>(&okno);
    if (p == nullptr) return;
    materialy.clear();
    for (int i = 0; i < p->ComboBoxMat.Items().Count(); ++i) materialy.push_back(p->ComboBoxMat.Items()[i]);
    wybranyMat = p->ComboBoxMat.ItemIndex();
    p->ComboBoxMat.UserSelect(1);
    p->ComboBoxPrz.UserSelect(1);
    p->ButtonOK.Click();
  };
  d.ZadajPodwojnePre.Click();
  ASSERT_EQ(materialy.size(), 2u);
  EXPECT_EQ(materialy[1], "2. Stal S235");
  EXPECT_EQ(wybranyMat, 0);
  KliknijBelke(*f);
  f->SpeedButtonZakoncz.Click();
  EXPECT_EQ(Belka().Material2, 2);
  EXPECT_EQ(Belka().Przekroj2, 2);
  std::vector<TPret> b;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  EXPECT_EQ(b[0].Material2, 0);
  EXPECT_EQ(Znacznik(), 1);
  d.ZadajPodwojnePre.Click();
  EXPECT_EQ(wybranyMat, 1);
  f->SpeedButtonZakoncz.Click();

  // The read-out: the label of both members at the beam, by the names of
  // their materials and sections; without its second section the bar's
  // label has its first line alone.
  std::vector<TMaterial> m;
  std::vector<TPrzekroj> p;
  ASSERT_EQ(E().Pliki().MAT.CzytajWszystkie(m), StanPliku::Ok);
  ASSERT_EQ(E().Pliki().PRZ.CzytajWszystkie(p), StanPliku::Ok);
  const std::string pierwszy = m[0].Nazwa.Tekst() + "/prz=" + p[0].Nazwa.Tekst();
  d.OdczytPodwojnePre.Click();
  KliknijBelke(*f);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  c.Clear();
  f->Przerysuj();
  EXPECT_NE(c.FindText(PierwszeZnaki(pierwszy, 40)), nullptr);
  EXPECT_NE(c.FindText("Stal S235/prz=HEB 200"), nullptr);
  f->SpeedButtonZakoncz.Click();
  E().ElementyPretowe[1].Przekroj2 = 0;
  c.Clear();
  f->Przerysuj();
  EXPECT_NE(c.FindText(PierwszeZnaki(pierwszy, 40)), nullptr);
  EXPECT_EQ(c.FindText("Stal S235/prz=HEB 200"), nullptr);
  E().ElementyPretowe[1].Przekroj2 = 2;

  // "Usuń wybrane" on the beam: the last double bar gone, the mark too.
  d.UsunPodwojnePre.Click();
  KliknijBelke(*f);
  f->SpeedButtonZakoncz.Click();
  EXPECT_EQ(Belka().Material2, 0);
  EXPECT_EQ(Belka().Przekroj2, 0);
  EXPECT_EQ(Belka().Material, 1);
  EXPECT_EQ(Znacznik(), 0);
}

// Each pick stores an undo step: "Cofnij o krok" after the second member is
// given takes .BEL back to its bytes before, and after "Usuń wybrane" back
// to the bytes with the second member (material 2, section 2 on bar 2).
TEST_F(PodwojnePrety, GivingAndRemovingAreUndoneByteForByte) {
  auto f = OtworzZDrugimi();
  PodwojneOkna& d = *f->EdycjaGeometrii->Podwojne;
  WybierajDrugie();
  const auto pojedyncze = Bajty("BEL");
  d.ZadajPodwojnePre.Click();
  KliknijBelke(*f);
  f->SpeedButtonZakoncz.Click();
  ASSERT_EQ(Belka().Material2, 2);
  f->SpeedButtonElem.Click();
  f->EdycjaGeometrii->CofnijBelki.Click();
  EXPECT_EQ(Bajty("BEL"), pojedyncze);
  EXPECT_EQ(Belka().Material2, 0);

  d.ZadajPodwojnePre.Click();
  KliknijBelke(*f);
  f->SpeedButtonZakoncz.Click();
  const auto podwojne = Bajty("BEL");
  // The bars menu opened again offers the removal now that bar 2 is double.
  f->SpeedButtonElem.Click();
  d.UsunPodwojnePre.Click();
  KliknijBelke(*f);
  f->SpeedButtonZakoncz.Click();
  ASSERT_EQ(Belka().Przekroj2, 0);
  f->SpeedButtonElem.Click();
  f->EdycjaGeometrii->CofnijBelki.Click();
  EXPECT_EQ(Bajty("BEL"), podwojne);
  EXPECT_EQ(Belka().Material2, 2);
  EXPECT_EQ(Belka().Przekroj2, 2);
}

// "Usuń wszystkie": "Nie" keeps .BEL byte for byte; "Tak" clears every
// second member and keeps the first ones.
TEST_F(PodwojnePrety, AllRemovedOnlyAfterTheQuestion) {
  auto f = OtworzZDrugimi();
  for (TPret& p : E().ElementyPretowe) p.Material2 = p.Przekroj2 = 2;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(E().ElementyPretowe), StanPliku::Ok);
  const auto przed = Bajty("BEL");
  odpowiedzi_ = {false};
  f->EdycjaGeometrii->Podwojne->UsunPodwojneAll.Click();
  EXPECT_TRUE(BylKomunikat("Usunąć opis prętów podwójnych?"));
  EXPECT_EQ(Bajty("BEL"), przed);
  odpowiedzi_ = {true};
  f->EdycjaGeometrii->Podwojne->UsunPodwojneAll.Click();
  std::vector<TPret> b;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  for (const TPret& p : b) {
    EXPECT_EQ(p.Material2, 0);
    EXPECT_EQ(p.Przekroj2, 0);
    EXPECT_EQ(p.Material, 1);
    EXPECT_EQ(p.Przekroj, 1);
  }
}

// While the task holds a double bar the sketch says so at its top right:
// "Podwójne pręty" in red bold, 3 pixels below the top and ending 10
// pixels left of the right edge (the recording canvas writes 6 pixels a
// character: 14 characters, 84 pixels). Given through "Zadaj miejsca..",
// the note comes at once; "Usuń wybrane" of the last one takes it away.
TEST_F(PodwojnePrety, TheSketchNotesDoubleBarsAtItsTopRight) {
  auto f = OtworzZDrugimi();
  PodwojneOkna& d = *f->EdycjaGeometrii->Podwojne;
  WybierajDrugie();
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  const int W = f->PaintBoxSzkic.Width();
  c.Clear();
  f->Przerysuj();
  EXPECT_EQ(c.FindText("Podwójne pręty"), nullptr);
  d.ZadajPodwojnePre.Click();
  KliknijBelke(*f);
  f->SpeedButtonZakoncz.Click();
  c.Clear();
  f->Przerysuj();
  const ui::DrawOp* o = c.FindText("Podwójne pręty");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->Points.at(0), (ui::TPoint{W - 84 - 10, 3}));
  EXPECT_EQ(o->Font.Color, ui::clRed);
  EXPECT_NE(o->Font.Style & ui::fsBold, 0u);
  d.UsunPodwojnePre.Click();
  KliknijBelke(*f);
  f->SpeedButtonZakoncz.Click();
  c.Clear();
  f->Przerysuj();
  EXPECT_EQ(c.FindText("Podwójne pręty"), nullptr);
}

// The note follows the task's marks of double bars and double shells as a
// stored task holds them.
TEST_F(PodwojnePrety, TheNoteNamesWhatTheTaskHoldsDouble) {
  struct Przypadek {
    std::uint8_t prety, plaskie;
    const char* notka;
  };
  for (const Przypadek& p : {Przypadek{1, 0, "Podwójne pręty"}, Przypadek{0, 1, "Podwójne powłoki"},
                             Przypadek{1, 1, "Podwójne pręty i powłoki"}, Przypadek{0, 0, nullptr}}) {
    SCOPED_TRACE(std::to_string(p.prety) + "/" + std::to_string(p.plaskie));
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    h.DrugiePrety = p.prety;
    h.DrugiePlaskie = p.plaskie;
    ASSERT_EQ(ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    auto f = Otworz(false);
    auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
    c.Clear();
    f->Przerysuj();
    std::vector<std::string> notki;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::TextOut))
      if (o->Text.rfind("Podwójne", 0) == 0) notki.push_back(o->Text);
    EXPECT_EQ(notki, p.notka ? std::vector<std::string>{p.notka} : std::vector<std::string>{});
  }
}

// "Nowy materiał", "Beton.." and the concrete dialog's OK add material 3;
// "Nowy przekrój", "Czytany z bazy.." and the picture "HEB 200.bmp" of a
// base folder add section 3 from "HEB 200.PRM" beside it. Each list is
// filled again with the new record last and selected, so OK gives the
// beam clicked material 3 and section 3 as its second member.
TEST_F(PodwojnePrety, NewMaterialAndSectionMadeInTheDialog) {
  const fs::path baza = folder_ / "baza";
  fs::create_directories(baza);
  std::ofstream(baza / "HEB 200.bmp") << "BM";
  std::vector<TRekordPrzekrojuPlik> r(2);
  std::memset(static_cast<void*>(r.data()), 0, r.size() * sizeof(TRekordPrzekrojuPlik));
  r[0].Parametry.Opis.Ustaw("HEB 200");
  r[0].Parametry.A = 78.1, r[0].Parametry.Jx = 5696, r[0].Parametry.Jy = 2003, r[0].Parametry.Jt = 59.28;
  r[0].UstawRodzajPrzekroju(StronaPrzekroju::Proste);
  const double rogi[5][2] = {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}, {-100, -100}};
  for (int i = 0; i < 5; ++i) r[1].Zarys[i] = {rogi[i][0], rogi[i][1]};
  r[1].LiczbaPunktow = 5;
  ASSERT_EQ(PlikZadania((baza / "HEB 200.PRM").string(), sizeof(TRekordPrzekrojuPlik)).ZapiszWszystkieSurowe(r.data(), 2),
            StanPliku::Ok);
  auto f = OtworzZDrugimi();
  PodwojneOkna& d = *f->EdycjaGeometrii->Podwojne;
  ui::App().DialogHandler = [&](ui::CommonDialog& c) {
    static_cast<ui::OpenDialog&>(c).Accept((baza / "HEB 200.bmp").string());
    return true;
  };
  std::vector<std::string> materialy, przekroje;
  int wybranyMat = -1, wybranyPrz = -1;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    if (auto* b = dynamic_cast<TFormBeton*>(&okno)) {
      b->ButtonOK.Click();
      return;
    }
    auto* p = dynamic_cast<TFormPodwojnyPret*>(&okno);
    if (p == nullptr) return;
    p->SpeedButtonNowyMat.Click();
    p->MatBeton.Click();
    p->SpeedButtonNowyPrz.Click();
    p->PrzZBazy.Click();
    for (int i = 0; i < p->ComboBoxMat.Items().Count(); ++i) materialy.push_back(p->ComboBoxMat.Items()[i]);
    for (int i = 0; i < p->ComboBoxPrz.Items().Count(); ++i) przekroje.push_back(p->ComboBoxPrz.Items()[i]);
    wybranyMat = p->ComboBoxMat.ItemIndex();
    wybranyPrz = p->ComboBoxPrz.ItemIndex();
    p->ButtonOK.Click();
  };
  d.ZadajPodwojnePre.Click();
  ui::App().DialogHandler = nullptr;
  ASSERT_EQ(materialy.size(), 3u);
  EXPECT_EQ(materialy[2].rfind("3. Beton", 0), 0u) << materialy[2];
  EXPECT_EQ(wybranyMat, 2);
  ASSERT_EQ(przekroje.size(), 3u);
  EXPECT_EQ(przekroje[2], "3. HEB 200");
  EXPECT_EQ(wybranyPrz, 2);
  KliknijBelke(*f);
  f->SpeedButtonZakoncz.Click();
  EXPECT_EQ(Belka().Material2, 3);
  EXPECT_EQ(Belka().Przekroj2, 3);
  std::vector<TPrzekroj> p;
  ASSERT_EQ(E().Pliki().PRZ.CzytajWszystkie(p), StanPliku::Ok);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_DOUBLE_EQ(p[2].A, 78.1);
}

}  // namespace
}  // namespace qd6::edytor::test
