<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Axis</name>
    <message>
        <location filename="../../brackets/namedaxes.cpp" line="+14"/>
        <source>Sagittal</source>
        <translation>Sagital</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Axial</source>
        <translation>Aksiyal</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Coronal</source>
        <translation>Koronal</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <location filename="../../geometry/measurements/geometry_measuresupport.cpp" line="+310"/>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>%1 ve %2 noktaları arasındaki mesafe
    ilk karşılaştırılan çalışmada %3 mm
    ikinci karşılaştırılan çalışmada %4 mm

Lütfen noktaların doğru seçilip seçilmediğini kontrol edin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance between point %1 and %2 is
    %3 mm on Vreo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>%1 ve %2 noktaları arasındaki mesafe
    Vreo modelinde %3 mm
    hacim verisinde (DICOM dosyaları) %4 mm

Lütfen noktaların doğru seçilip seçilmediğini kontrol edin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Suspicious points</source>
        <translation>Şüpheli noktalar</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <location filename="../../geometry/measurements/geometry_planemeasurements.cpp" line="+39"/>
        <source>Plane to plane</source>
        <translation>Düzlemden düzleme</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <location filename="../../applicationsettings/actionsgenerator.cpp" line="+43"/>
        <source>Change object name</source>
        <translation>Nesne adını değiştir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change object color</source>
        <translation>Nesne rengini değiştir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove object</source>
        <translation>Nesneyi kaldır</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate object</source>
        <translation>Nesneyi çoğalt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse object</source>
        <translation>Nesneyi ters çevir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group name</source>
        <translation>Grup adını değiştir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group color</source>
        <translation>Grup rengini değiştir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove group (ungroup objects)</source>
        <translation>Grubu kaldır (nesnelerin grubunu çöz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate group</source>
        <translation>Grubu çoğalt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse group</source>
        <translation>Grubu ters çevir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export object</source>
        <translation>Nesneyi dışa aktar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload object</source>
        <translation>Nesneyi yükle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload object with scan bodies</source>
        <translation>Nesneyi tarama gövdeleriyle yükle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add inserts to object</source>
        <translation>Nesneye ekler ekle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add abutments to object</source>
        <translation>Nesneye abutment ekle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut holes by implants</source>
        <translation>İmplantlara göre delik aç</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut holes by inserts</source>
        <translation>Eklere göre delik aç</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all</source>
        <translation>Tümünü göster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all</source>
        <translation>Tümünü gizle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create nerve</source>
        <translation>Sinir oluştur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>Özellikler</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <location filename="../startup.cpp" line="+151"/>
        <source>Software initialization. Please wait...</source>
        <translation>Program başlatılıyor. Lütfen bekleyin...</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Application is already running!</source>
        <translation>Uygulama zaten çalışıyor!</translation>
    </message>
    <message>
        <location filename="../../applicationsettings/settings_file.cpp" line="+276"/>
        <source>Set_Me_In_Settings</source>
        <translation>Set_Me_In_Settings</translation>
    </message>
    <message>
        <location filename="../../geometry/geometry_objectops.cpp" line="+149"/>
        <location filename="../../geometry/objects/geometrygroup_edits.cpp" line="+119"/>
        <location filename="../../geometry/objects/geometryobject.cpp" line="+305"/>
        <source>Duplicate</source>
        <translation>Kopya</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Splitting object...</source>
        <translation>Nesne bölünüyor...</translation>
    </message>
    <message>
        <location filename="../../namedmatrices/namedmatricesmanager.cpp" line="+60"/>
        <source>Initial position</source>
        <translation>Başlangıç konumu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Manual setup</source>
        <translation>Manuel set-up</translation>
    </message>
    <message>
        <location filename="../../studies/geometry_card.cpp" line="+28"/>
        <source>Generating medical card...</source>
        <translation>Hasta kartı oluşturuluyor...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The medical card could not be written.</source>
        <translation>Hasta kartı yazılamadı.</translation>
    </message>
    <message>
        <location filename="../../utils/log.cpp" line="+42"/>
        <source>version</source>
        <translation>sürüm</translation>
    </message>
    <message>
        <location filename="../../utils/objectcolor.cpp" line="+21"/>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coral</source>
        <translation>Mercan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyan</source>
        <translation>Camgöbeği</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Gri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Limon yeşili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta</source>
        <translation>Eflatun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Lacivert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Zeytin yeşili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Turuncu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchid</source>
        <translation>Orkide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink</source>
        <translation>Pembe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plum</source>
        <translation>Erik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Mor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Gümüş</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tomato</source>
        <translation>Domates kırmızısı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turquoise</source>
        <translation>Turkuaz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>Menekşe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Sarı</translation>
    </message>
    <message>
        <location filename="../../utils/version.cpp" line="+10"/>
        <source>Mirova</source>
        <translation>Mirova</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <location filename="../../interview/diagnostic.h" line="+20"/>
        <source>Diagnostic</source>
        <translation>Tanı</translation>
    </message>
    <message>
        <location filename="../../interview/doctorinterview.h" line="+20"/>
        <location filename="../../interview/treatmentschedule.h" line="+27"/>
        <source>Doctor interview</source>
        <translation>Hekim görüşmesi</translation>
    </message>
    <message>
        <location filename="../../studies/study_models.cpp" line="+309"/>
        <source>Comparison study</source>
        <translation>Karşılaştırma çalışması</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Superimposition</source>
        <translation>Çakıştırma</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <location line="-34"/>
        <source>ORIGINAL</source>
        <translation>ORİJİNAL</translation>
    </message>
</context>
<context>
    <name>Vreo::App::AboutDialog</name>
    <message>
        <location filename="../shellwidgets.cpp" line="+87"/>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>version</source>
        <translation>sürüm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>Vreo::App::LanguageDialog</name>
    <message>
        <location line="-51"/>
        <source>Change language</source>
        <translation>Dili değiştir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Vreo::App::MainWindow</name>
    <message>
        <location filename="../mainwindow.cpp" line="+409"/>
        <source>Modified model file</source>
        <translation>Değiştirilmiş model dosyası</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want to save model file ?</source>
        <translation>Model dosyasını kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+365"/>
        <location line="+35"/>
        <source>Study saving</source>
        <translation>Çalışma kaydediliyor</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-34"/>
        <location line="+35"/>
        <source>This file will be saved on your local machine. It will not change on Halvik&apos;s server.</source>
        <translation>Bu dosya yerel bilgisayarınıza kaydedilecek. Halvik sunucusunda değişmeyecek.</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>version</source>
        <translation>sürüm</translation>
    </message>
    <message>
        <location filename="../mainwindow_cdcontainer.cpp" line="+43"/>
        <source>Save CD image</source>
        <translation>CD görüntüsünü kaydet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ISO images (*.iso)</source>
        <translation>ISO görüntüleri (*.iso)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The image cannot be written inside %1</source>
        <translation>Görüntü %1 içine yazılamaz</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Creating CD container...</source>
        <translation>CD kapsayıcısı oluşturuluyor...</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../mainwindow_laboratory.cpp" line="+276"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-16"/>
        <location line="+58"/>
        <source>Saving error</source>
        <translation>Kaydetme hatası</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-58"/>
        <source>Error during saving model file(s)</source>
        <translation>Model dosyaları kaydedilirken hata oluştu</translation>
    </message>
    <message>
        <location filename="../mainwindow_modelfiles.cpp" line="+31"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-343"/>
        <source>Model files (*.qzt *.q7m)</source>
        <translation>Model dosyaları (*.qzt *.q7m)</translation>
    </message>
    <message>
        <location line="+55"/>
        <location line="+126"/>
        <location line="+141"/>
        <location filename="../mainwindow_models.cpp" line="+164"/>
        <location line="+43"/>
        <location line="+26"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+21"/>
        <location line="+204"/>
        <location line="+20"/>
        <location filename="../mainwindow_volume.cpp" line="+99"/>
        <location line="+20"/>
        <location line="+23"/>
        <source>Loading error</source>
        <translation>Yükleme hatası</translation>
    </message>
    <message>
        <location line="-191"/>
        <source>Error!</source>
        <translation>Hata!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You can not add more models to this case</source>
        <translation>Bu vakaya daha fazla model ekleyemezsiniz</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Load model file</source>
        <translation>Model dosyası yükle</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+18"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-28"/>
        <location line="+23"/>
        <source>Loading study file</source>
        <translation>Çalışma dosyası yükleniyor</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+22"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-15"/>
        <location line="+20"/>
        <source>Error during loading study file</source>
        <translation>Çalışma dosyası yüklenirken hata oluştu</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>New model</source>
        <translation>Yeni model</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>Ağ dosyaları (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>STL files (*.stl)</source>
        <translation>STL dosyaları (*.stl)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import STL file</source>
        <translation>STL dosyasını içe aktar</translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="-292"/>
        <location line="+20"/>
        <location line="+30"/>
        <location filename="../mainwindow_models.cpp" line="-69"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-224"/>
        <source>Error during memory allocation</source>
        <translation>Bellek ayırma hatası</translation>
    </message>
    <message>
        <location line="+115"/>
        <location line="+37"/>
        <location filename="../mainwindow_modelfiles.cpp" line="-183"/>
        <location line="+28"/>
        <location line="+113"/>
        <location line="+98"/>
        <location filename="../mainwindow_models.cpp" line="+36"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+213"/>
        <source>Loading model file</source>
        <translation>Model dosyası yükleniyor</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+20"/>
        <location line="+30"/>
        <source>Memory error</source>
        <translation>Bellek hatası</translation>
    </message>
    <message>
        <location line="+149"/>
        <location filename="../mainwindow_modelfiles.cpp" line="-239"/>
        <location line="+29"/>
        <location line="+113"/>
        <location line="+101"/>
        <location filename="../mainwindow_models.cpp" line="+7"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+1"/>
        <source>Error during loading model file</source>
        <translation>Model dosyası yüklenirken hata oluştu</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Calculating stripping</source>
        <translation>Stripping hesaplanıyor</translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="+70"/>
        <location line="+55"/>
        <location filename="../mainwindow_modelfiles.cpp" line="-228"/>
        <location filename="../mainwindow_models.cpp" line="-27"/>
        <location line="+65"/>
        <location line="+50"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+33"/>
        <source>Open model file</source>
        <translation>Model dosyasını aç</translation>
    </message>
    <message>
        <location line="-46"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+94"/>
        <source>Save model file as</source>
        <translation>Model dosyasını farklı kaydet</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>New file</source>
        <translation>Yeni dosya</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open model file for comparison</source>
        <translation>Karşılaştırma için model dosyası aç</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open DICOM...</source>
        <translation>DICOM aç...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open DICOM folder...</source>
        <translation>DICOM klasörü aç...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open X-ray picture as volume...</source>
        <translation>Röntgen resmini hacim olarak aç...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save model file</source>
        <translation>Model dosyasını kaydet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model information</source>
        <translation>Model bilgileri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close model file</source>
        <translation>Model dosyasını kapat</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_stlexport.cpp" line="+23"/>
        <location line="+15"/>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export visible objects seperately</source>
        <translation>Görünür nesneleri ayrı ayrı dışa aktar</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../mainwindow_models.cpp" line="-77"/>
        <source>Open articulator file</source>
        <translation>Artikülatör dosyası aç</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print view</source>
        <translation>Görünümü yazdır</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print view (white background)</source>
        <translation>Görünümü yazdır (beyaz arka plan)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print occlusion</source>
        <translation>Oklüzyonu yazdır</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model front view 1:1</source>
        <translation>Modelin önden görünümünü yazdır 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model left view 1:1</source>
        <translation>Modelin soldan görünümünü yazdır 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model right view 1:1</source>
        <translation>Modelin sağdan görünümünü yazdır 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model top view 1:1</source>
        <translation>Modelin üstten görünümünü yazdır 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model bottom view 1:1</source>
        <translation>Modelin alttan görünümünü yazdır 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Personal information</source>
        <translation>Kişisel bilgiler</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import cefalometry</source>
        <translation>Sefalometriyi içe aktar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export cefalometry</source>
        <translation>Sefalometriyi dışa aktar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete cefalometry</source>
        <translation>Sefalometriyi sil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open next model</source>
        <translation>Sonraki modeli aç</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage models</source>
        <translation>Modelleri yönet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Superimpose models</source>
        <translation>Modelleri çakıştır</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel superimposition</source>
        <translation>Çakıştırmayı iptal et</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Account</source>
        <translation>&amp;Hesap</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open study</source>
        <translation>Çalışma aç</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open study for comparison</source>
        <translation>Karşılaştırma için çalışma aç</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload model</source>
        <translation>Model yükle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load attachement</source>
        <translation>Attachment yükle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge upper objects</source>
        <translation>Üst nesneleri birleştir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge lower objects</source>
        <translation>Alt nesneleri birleştir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge upper objects from view</source>
        <translation>Üst nesneleri görünümden birleştir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge lower objects from view</source>
        <translation>Alt nesneleri görünümden birleştir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace object</source>
        <translation>Nesneyi değiştir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeth segmentation batch</source>
        <translation>Toplu diş segmentasyonu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock study</source>
        <translation>Çalışmayı kilitle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export attachements</source>
        <translation>Attachment&apos;ları dışa aktar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate PDF with six views</source>
        <translation>Altı görünümlü PDF oluştur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open management dialog</source>
        <translation>Yönetim penceresini aç</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Six views</source>
        <translation>Altı görünüm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom views</source>
        <translation>Özel görünümler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimposition view</source>
        <translation>Çakıştırma görünümü</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Four views</source>
        <translation>Dört görünüm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One view</source>
        <translation>Tek görünüm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Occlusion view</source>
        <translation>Oklüzyon görünümü</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two views</source>
        <translation>İki görünüm</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Perspective view</source>
        <translation>Perspektif görünüm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stereo view</source>
        <translation>Stereo görünüm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset view</source>
        <translation>Görünümü sıfırla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front view</source>
        <translation>Önden görünüm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back view</source>
        <translation>Arkadan görünüm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left view</source>
        <translation>Soldan görünüm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right view</source>
        <translation>Sağdan görünüm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top view</source>
        <translation>Üstten görünüm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom view</source>
        <translation>Alttan görünüm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Grid</source>
        <translation>Izgarayı göster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show both jaws</source>
        <translation>İki çeneyi göster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Maxilla</source>
        <translation>Üst çeneyi göster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Mandible</source>
        <translation>Alt çeneyi göster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide bases</source>
        <translation>Kaideleri gizle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide left side</source>
        <translation>Sol tarafı gizle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide right side</source>
        <translation>Sağ tarafı gizle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pan</source>
        <translation>Kaydır</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <location filename="../mainwindow_texts.cpp" line="+78"/>
        <source>Single</source>
        <translation>Tek</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <location filename="../mainwindow_texts.cpp" line="+4"/>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pick point</source>
        <translation>Nokta seç</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pan object</source>
        <translation>Nesneyi kaydır</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate object</source>
        <translation>Nesneyi döndür</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pan pivot</source>
        <translation>Pivot noktasını kaydır</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scale object</source>
        <translation>Nesneyi ölçekle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show 3D objects</source>
        <translation>3B nesneleri göster</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Horizontal plane</source>
        <translation>Horizontal düzlem</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sagittal plane</source>
        <translation>Sagital düzlem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frontal plane</source>
        <translation>Frontal düzlem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Geçerli düzlemi öne taşı (+1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Geçerli düzlemi öne taşı (+0.1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Geçerli düzlemi arkaya taşı (+1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Geçerli düzlemi arkaya taşı (+0.1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Section by current plane</source>
        <translation>Geçerli düzlemle kesit al</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inverse section</source>
        <translation>Kesiti ters çevir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset section</source>
        <translation>Kesiti sıfırla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point to point measurement</source>
        <translation>Noktadan noktaya ölçüm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point to plane measurement</source>
        <translation>Noktadan düzleme ölçüm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Angle measurement</source>
        <translation>Açı ölçümü</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Segment measurement</source>
        <translation>Segment ölçümü</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Plane to plane measurement</source>
        <translation>Düzlemden düzleme ölçüm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overjet</source>
        <translation>Overjet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project on plane</source>
        <translation>Düzleme izdüşür</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print measurements</source>
        <translation>Ölçümleri yazdır</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference point measurement</source>
        <translation>Referans noktası ölçümü</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show planes</source>
        <translation>Düzlemleri göster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show volume</source>
        <translation>Hacmi göster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show outline</source>
        <translation>Dış hattı göster</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../mainwindow_texts.cpp" line="-55"/>
        <source>Show MIP</source>
        <translation>MIP göster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show good volume quality</source>
        <translation>Hacmi yüksek kalitede göster</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Swap DICOMs right with left</source>
        <translation>DICOM&apos;larda sağ ile solu değiştir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap DICOMs head with foot</source>
        <translation>DICOM&apos;larda baş ile ayağı değiştir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>DICOM&apos;larda anterior ile posterioru değiştir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear history</source>
        <translation>Geçmişi temizle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Take picture</source>
        <translation>Görüntü al</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate XML</source>
        <translation>XML oluştur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show occlusion</source>
        <translation>Oklüzyonu göster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show occlusion contact</source>
        <translation>Oklüzal temasları göster</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update occlusion</source>
        <translation>Oklüzyonu güncelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show collisions</source>
        <translation>Çakışmaları göster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application settings</source>
        <translation>Uygulama ayarları</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change language</source>
        <translation>Dili değiştir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard shortcuts</source>
        <translation>Klavye kısayolları</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show/Hide all tabs</source>
        <translation>Tüm sekmeleri göster/gizle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset software GUI</source>
        <translation>Program arayüzünü sıfırla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send feedback</source>
        <translation>Geri bildirim gönder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detect collisions</source>
        <translation>Çakışmaları algıla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version history</source>
        <translation>Sürüm geçmişi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instructions for use</source>
        <translation>Kullanım talimatları</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beige</source>
        <translation>Bej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Gri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moon</source>
        <translation>Ay</translation>
    </message>
    <message>
        <location filename="../mainwindow_state.cpp" line="+351"/>
        <location filename="../mainwindow_texts.cpp" line="+58"/>
        <location filename="../mainwindow_ui.cpp" line="+291"/>
        <source>Final position</source>
        <translation>Son konum</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_texts.cpp" line="+0"/>
        <source>Begin position</source>
        <translation>Başlangıç konumu</translation>
    </message>
    <message>
        <location filename="../mainwindow_texts.cpp" line="-59"/>
        <source>Load attachment</source>
        <translation>Attachment yükle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import cephalometry</source>
        <translation>Sefalometriyi içe aktar</translation>
    </message>
    <message>
        <location filename="../mainwindow_cephalometryfiles.cpp" line="+52"/>
        <source>Pick cefalometry file</source>
        <translation>Sefalometri dosyası seç</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cefalometry files (*.xml)</source>
        <translation>Sefalometri dosyaları (*.xml)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Bu ada sahip bir sefalometri zaten var. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../mainwindow_texts.cpp" line="+1"/>
        <source>Export cephalometry</source>
        <translation>Sefalometriyi dışa aktar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometry file (*.xml)</source>
        <translation>Sefalometri dosyası (*.xml)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove?</source>
        <translation>Kaldırılsın mı?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Bu sefalometriyi kaldırmak istiyor musunuz? Bu işlem geri alınamaz!</translation>
    </message>
    <message>
        <location filename="../mainwindow_texts.cpp" line="+1"/>
        <source>Delete cephalometry</source>
        <translation>Sefalometriyi sil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs front with back</source>
        <translation>DICOM&apos;larda ön ile arkayı değiştir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs top with bottom</source>
        <translation>DICOM&apos;larda üst ile altı değiştir</translation>
    </message>
    <message>
        <location line="+58"/>
        <location filename="../mainwindow_ui.cpp" line="-206"/>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+23"/>
        <source>Print model 1:1</source>
        <translation>Modeli yazdır 1:1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+20"/>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+5"/>
        <source>&amp;Movement</source>
        <translation>&amp;Hareket</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+11"/>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+9"/>
        <source>Current view</source>
        <translation>Geçerli görünüm</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+11"/>
        <source>Planes</source>
        <translation>Düzlemler</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+10"/>
        <source>Section</source>
        <translation>Kesit</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="-103"/>
        <location line="+108"/>
        <location line="+218"/>
        <source>Measurements</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="-203"/>
        <source>&amp;Tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+9"/>
        <source>&amp;Skin</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+7"/>
        <source>Window</source>
        <translation>Pencere</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+3"/>
        <source>Toolbars</source>
        <translation>Araç çubukları</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+15"/>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="-11"/>
        <source>&amp;Manage models</source>
        <translation>&amp;Modelleri yönet</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../mainwindow_ui.cpp" line="+22"/>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+2"/>
        <source>Views</source>
        <translation>Görünümler</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+2"/>
        <source>Models</source>
        <translation>Modeller</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+106"/>
        <source>Tabs</source>
        <translation>Sekmeler</translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="-316"/>
        <location line="+289"/>
        <location line="+78"/>
        <source>Pictures</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <location line="-362"/>
        <location line="+356"/>
        <source>Objects 3D</source>
        <translation>3B nesneler</translation>
    </message>
    <message>
        <location line="-355"/>
        <location line="+282"/>
        <location line="+78"/>
        <source>Articulator</source>
        <translation>Artikülatör</translation>
    </message>
    <message>
        <location line="-359"/>
        <location line="+277"/>
        <location line="+78"/>
        <source>Analysis</source>
        <translation>Analiz</translation>
    </message>
    <message>
        <location line="-354"/>
        <location line="+285"/>
        <location line="+78"/>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <location line="-361"/>
        <location line="+284"/>
        <location line="+78"/>
        <source>Motion</source>
        <translation>Hareket</translation>
    </message>
    <message>
        <location line="-361"/>
        <location line="+362"/>
        <source>Patient card</source>
        <translation>Hasta kartı</translation>
    </message>
    <message>
        <location filename="../mainwindow_cephalometryfiles.cpp" line="-75"/>
        <location filename="../mainwindow_ui.cpp" line="-361"/>
        <location line="+358"/>
        <source>Cephalometry</source>
        <translation>Sefalometri</translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="-346"/>
        <source>Teeth Segmentation</source>
        <translation>Diş segmentasyonu</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+256"/>
        <location line="+78"/>
        <source>Aligners</source>
        <translation>Aligner&apos;lar</translation>
    </message>
    <message>
        <location line="-333"/>
        <location line="+249"/>
        <location line="+78"/>
        <source>Notes</source>
        <translation>Notlar</translation>
    </message>
    <message>
        <location line="-326"/>
        <location line="+250"/>
        <location line="+78"/>
        <source>Arches</source>
        <translation>Arklar</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Object 3D</source>
        <translation>3B nesne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+78"/>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Cefalometry</source>
        <translation>Sefalometri</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="-36"/>
        <source>Model files (*.q7m)</source>
        <translation>Model dosyaları (*.q7m)</translation>
    </message>
    <message>
        <location filename="../mainwindow_merge.cpp" line="+48"/>
        <source>Merging upper teeth</source>
        <translation>Üst dişler birleştiriliyor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Merging lower teeth</source>
        <translation>Alt dişler birleştiriliyor</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Preparing semi-pro models...</source>
        <translation>Yarı profesyonel modeller hazırlanıyor...</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="+38"/>
        <source>Articulator files (*.txt)</source>
        <translation>Artikülatör dosyaları (*.txt)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Loading articulator file</source>
        <translation>Artikülatör dosyası yükleniyor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error during loading articulator file</source>
        <translation>Artikülatör dosyası yüklenirken hata oluştu</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+49"/>
        <source>Model files (*.stl)</source>
        <translation>Model dosyaları (*.stl)</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Object replace</source>
        <translation>Nesne değiştirme</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select object</source>
        <translation>Nesne seçin</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+58"/>
        <location filename="../mainwindow_models.cpp" line="+14"/>
        <location line="+41"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+85"/>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="-41"/>
        <location line="+41"/>
        <source>No objects found</source>
        <translation>Nesne bulunamadı</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Attachment import</source>
        <translation>Attachment içe aktarma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select parent tooth</source>
        <translation>Attachment&apos;ın bağlanacağı dişi seçin</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+52"/>
        <location filename="../mainwindow_stlexport.cpp" line="-22"/>
        <source>Export error</source>
        <translation>Dışa aktarma hatası</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_stlexport.cpp" line="+0"/>
        <source>Error during file export</source>
        <translation>Dosya dışa aktarılırken hata oluştu</translation>
    </message>
    <message>
        <location filename="../mainwindow_stlexport.cpp" line="+7"/>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="-448"/>
        <source>Study files (*.qzt *.q7s *.qzt2)</source>
        <translation>Çalışma dosyaları (*.qzt *.q7s *.qzt2)</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Cutting objects...</source>
        <translation>Nesneler kesiliyor...</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+75"/>
        <source>Load study file</source>
        <translation>Çalışma dosyası yükle</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="-225"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+67"/>
        <location line="+56"/>
        <source>Saving model file</source>
        <translation>Model dosyası kaydediliyor</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="-28"/>
        <source>Model file (*.qzt)</source>
        <translation>Model dosyası (*.qzt)</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+115"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+38"/>
        <source>Error during saving model file</source>
        <translation>Model dosyası kaydedilirken hata oluştu</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="+16"/>
        <location line="+9"/>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message>
        <location filename="../mainwindow_volume.cpp" line="-84"/>
        <source>Open DICOM file</source>
        <translation>DICOM dosyası aç</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM files (*.dcm *.dicom *.ima)</source>
        <translation>DICOM dosyaları (*.dcm *.dicom *.ima)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+23"/>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Open DICOM folder</source>
        <translation>DICOM klasörü aç</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open X-ray picture</source>
        <translation>Röntgen resmi aç</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.tif *.tiff)</source>
        <translation>Resimler (*.png *.jpg *.jpeg *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+20"/>
        <source>Error during loading DICOM files</source>
        <translation>DICOM dosyaları yüklenirken hata oluştu</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Loading DICOM files</source>
        <translation>DICOM dosyaları yükleniyor</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Loading X-ray picture</source>
        <translation>Röntgen resmi yükleniyor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error during loading X-ray picture</source>
        <translation>Röntgen resmi yüklenirken hata oluştu</translation>
    </message>
</context>
<context>
    <name>Vreo::App::ShortcutsDialog</name>
    <message>
        <location filename="../shortcutsdialog.cpp" line="+78"/>
        <source>Define shortcuts</source>
        <translation>Kısayolları tanımla</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Shortcut for selected operation:</source>
        <translation>Seçili işlemin kısayolu:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Assign new shortcut</source>
        <translation>Yeni kısayol ata</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Assign</source>
        <translation>Ata</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New shortcut is already assigned to:</source>
        <translation>Yeni kısayol zaten şuna atanmış:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reset to default</source>
        <translation>Varsayılana sıfırla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Open model file</source>
        <translation>Model dosyasını aç</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open model file for comparison</source>
        <translation>Karşılaştırma için model dosyası aç</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last opened %1</source>
        <translation>Son açılan %1</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>information</source>
        <translation>bilgi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation>Yeni klavye kısayolları program yeniden başlatıldıktan sonra çalışacak</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ApplicationSettingsDialog</name>
    <message>
        <location filename="../../components/applicationsettingsdialog.cpp" line="+90"/>
        <source>Background color</source>
        <translation>Arka plan rengi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid color</source>
        <translation>Izgara rengi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch</source>
        <translation>Üst çene arkı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch measurements</source>
        <translation>Üst çene arkı ölçümleri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch</source>
        <translation>Alt çene arkı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch measurements</source>
        <translation>Alt çene arkı ölçümleri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active measurement</source>
        <translation>Etkin ölçüm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symetry axis</source>
        <translation>Simetri ekseni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla symetry left</source>
        <translation>Üst çene simetrisi sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla symetry right</source>
        <translation>Üst çene simetrisi sağ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible symetry left</source>
        <translation>Alt çene simetrisi sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible symetry right</source>
        <translation>Alt çene simetrisi sağ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal plane</source>
        <translation>Horizontal düzlem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active horizontal plane</source>
        <translation>Etkin horizontal düzlem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sagittal plane</source>
        <translation>Sagital düzlem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active sagittal plane</source>
        <translation>Etkin sagital düzlem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frontal plane</source>
        <translation>Frontal düzlem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active frontal plane</source>
        <translation>Etkin frontal düzlem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contour points</source>
        <translation>Diş konturu noktaları</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not finished tooth contours</source>
        <translation>Tamamlanmamış diş konturları</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contours</source>
        <translation>Diş konturları</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth axis</source>
        <translation>Diş ekseni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch 3D</source>
        <translation>Üst çene arkı 3B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch 3D</source>
        <translation>Alt çene arkı 3B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch 3D points 1</source>
        <translation>Ark 3B noktaları 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch 3D points 2</source>
        <translation>Ark 3B noktaları 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow Brackets Arch</source>
        <translation>Sarı braket arkı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Brackets Arch</source>
        <translation>Mavi braket arkı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Brackets Arch</source>
        <translation>Kırmızı braket arkı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gingiva</source>
        <translation>Diş eti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point of pressure</source>
        <translation>Baskı noktası</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other elements</source>
        <translation>Diğer öğeler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First additional picture tag</source>
        <translation>Birinci ek resim etiketi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second additional picture tag</source>
        <translation>İkinci ek resim etiketi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third additional picture tag</source>
        <translation>Üçüncü ek resim etiketi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fourth additional picture tag</source>
        <translation>Dördüncü ek resim etiketi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fifth additional picture tag</source>
        <translation>Beşinci ek resim etiketi</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colors</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paths</source>
        <translation>Yollar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid</source>
        <translation>Izgara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> Ok </source>
        <translation> Tamam </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Cancel </source>
        <translation> İptal </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Reset to defaults </source>
        <translation> Varsayılanlara sıfırla </translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Decimal separator</source>
        <translation>Ondalık ayırıcı</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From operating system</source>
        <translation>İşletim sisteminden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dot</source>
        <translation>Nokta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Eklenen resimlerin en büyük boyutu (piksel)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Do not crop pictures</source>
        <translation>Resimleri kırpma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not apply to RTG</source>
        <translation>Röntgene uygulama</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tooth description format:</source>
        <translation>Diş gösterim biçimi:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Stereo modda göz mesafesi (mm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum red color value in stereo mode</source>
        <translation>Stereo modda en yüksek kırmızı renk değeri</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Stereo modda en yüksek camgöbeği renk değeri</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Sagital görünümlerin başlangıç dönüşü (derece)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Offset step in after positioning mode</source>
        <translation>Konumlandırma sonrası modda kaydırma adımı</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow only one copy of application running</source>
        <translation>Uygulamanın yalnızca bir kopyasının çalışmasına izin ver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show ruler</source>
        <translation>Cetveli göster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show co-ordinate system</source>
        <translation>Koordinat sistemini göster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export measurements and analysis to XML file</source>
        <translation>Ölçümleri ve analizleri XML dosyasına aktar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Oklüzyon istatistiklerini her zaman XML dosyasına aktar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display planes at the end of the measurements</source>
        <translation>Ölçümlerin sonunda düzlemleri göster</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Diş ölçümlerinden PAR indeksi segmentleri oluştur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show shinning models</source>
        <translation>Parlak modeller göster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show tips</source>
        <translation>İpuçlarını göster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set custom widget at startup</source>
        <translation>Başlangıçta özel pencere öğesini ayarla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable mod custom widget</source>
        <translation>Özel pencere öğesi modunu etkinleştir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable mod tabs</source>
        <translation>Sekme modunu etkinleştir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show information about new version at startup</source>
        <translation>Başlangıçta yeni sürüm bilgisini göster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The height of the incisors</source>
        <translation>Kesici dişlerin yüksekliği</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rotation single step (in degrees)</source>
        <translation>Tek dönüş adımı (derece)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translation single step (in mm)</source>
        <translation>Tek öteleme adımı (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft tissue movement multiplier</source>
        <translation>Yumuşak doku hareket çarpanı</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Always open models from following path</source>
        <translation>Modelleri her zaman şu yoldan aç</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  Select  </source>
        <translation>  Seç  </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use update address location</source>
        <translation>Güncelleme adresini kullan</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pick</source>
        <translation>Seç</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Thickness</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plane size</source>
        <translation>Düzlem boyutu</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>XY-plane grid</source>
        <translation>XY düzlemi ızgarası</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YZ-plane grid</source>
        <translation>YZ düzlemi ızgarası</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZX-plane grid</source>
        <translation>ZX düzlemi ızgarası</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotation</source>
        <translation>Dönüş</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show grid at startup</source>
        <translation>Başlangıçta ızgarayı göster</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Use this tag</source>
        <translation>Bu etiketi kullan</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pick icon</source>
        <translation>Simge seç</translation>
    </message>
    <message>
        <location line="+129"/>
        <location line="+30"/>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>To apply settings please restart application</source>
        <translation>Ayarları uygulamak için uygulamayı yeniden başlatın</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The settings could not be saved to the file %1.</source>
        <translation>Ayarlar %1 dosyasına kaydedilemedi.</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Select icon to tag</source>
        <translation>Etiket için simge seçin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Resim dosyaları (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <location filename="../../views/choosemodelforsuperimpositiondialog.cpp" line="+17"/>
        <source>Choose models to superimposition</source>
        <translation>Çakıştırma için modelleri seçin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First model</source>
        <translation>Birinci model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second model</source>
        <translation>İkinci model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Karşılaştır</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Model</source>
        <translation>Model</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ExportCephalometryDialog</name>
    <message>
        <location filename="../../components/exportcephalometrydialog.cpp" line="+25"/>
        <source>Export cephalometry</source>
        <translation>Sefalometriyi dışa aktar</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::GLWidget</name>
    <message>
        <location filename="../../views/custompanelrows.cpp" line="+56"/>
        <source> [no date]</source>
        <translation> [tarih yok]</translation>
    </message>
    <message>
        <location filename="../../views/glwidget_menus.cpp" line="+94"/>
        <source>Set minimum tooth distance</source>
        <translation>En küçük diş mesafesini ayarla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance:</source>
        <translation>Mesafe:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set tooth distal stripping (-)</source>
        <translation>Dişin distal stripping&apos;ini ayarla (-)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Stripping:</source>
        <translation>Stripping:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Dişin mezial stripping&apos;ini ayarla (-)</translation>
    </message>
    <message>
        <location filename="../../views/glwidget_overlays.cpp" line="+404"/>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Dönüş %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Kaydırma %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Sanal artikülatör protrüzyonu: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Sanal artikülatörün kondiller etrafında dönüşü: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Sanal artikülatörün sağ kondil etrafında dönüşü: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Sanal artikülatörün sol kondil etrafında dönüşü: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Çakıştırma noktası seçmek için model üzerinde sağ tıklayın</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>You have picked %1 point(s)</source>
        <translation>%1 nokta seçtiniz</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Cerrahi noktası seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Genel koordinat sistemi noktasını seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Sağ kondil noktasını seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Sol kondil noktasını seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right mouse click to pick object to split</source>
        <translation>Bölünecek nesneyi seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+18"/>
        <source>Right mouse click to pick measurement point</source>
        <translation>Ölçüm noktası seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Makro ölçüm noktası seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick guide point</source>
        <translation>Kılavuz noktası seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Right mouse click to pick plane point</source>
        <translation>Düzlem noktası seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Right mouse click to pick symetry point</source>
        <translation>Simetri noktası seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>&apos;y&apos; ekseninin aynı tarafında aynı anda birden fazla nokta seçemezsiniz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right mouse click to add note region</source>
        <translation>Not bölgesi eklemek için sağ tıklayın</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Cerrahi rehber noktalarını seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Collision detected</source>
        <translation>Çakışma algılandı</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Right mouse click to pick contour point</source>
        <translation>Kontur noktası seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Yeni nokta eklemek için kontur noktasına sağ tıklayın</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Bu noktayı kaldırmak için kontur noktasına sağ tıklayın</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::HowAddNewModelDialog</name>
    <message>
        <location filename="../../components/howaddnewmodeldialog.cpp" line="+14"/>
        <source>How to add a new model?</source>
        <translation>Yeni model nasıl eklensin?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add only 3D model</source>
        <translation>Yalnızca 3B model ekle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge it another model</source>
        <translation>Başka bir modelle birleştir</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::MenageModelWidget</name>
    <message>
        <location filename="../../components/menagemodelwidget.cpp" line="+21"/>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove selected</source>
        <translation>Seçilenleri kaldır</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Warning!</source>
        <translation>Uyarı!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Bu işlem tüm notları ve fotoğrafları silecek. Devam etmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ModelInfoDialog</name>
    <message>
        <location filename="../../components/modelinfodialog.cpp" line="+21"/>
        <source>Model information</source>
        <translation>Model bilgileri</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Modification counter</source>
        <translation>Değişiklik sayacı</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Digital signature</source>
        <translation>Dijital imza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checksum not found</source>
        <translation>Sağlama toplamı bulunamadı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checksum details</source>
        <translation>Sağlama toplamı ayrıntıları</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Model is original</source>
        <translation>Model orijinal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Model was modified</source>
        <translation>Model değiştirilmiş</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::Objects3DTabWidget</name>
    <message>
        <location filename="../../views/objects3dtabwidget.cpp" line="+170"/>
        <location line="+148"/>
        <source>Unattach attachments</source>
        <translation>Attachment&apos;ları ayır</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Objects movements lock</source>
        <translation>Nesne hareketi kilidi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects grouping lock</source>
        <translation>Nesne gruplama kilidi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transparency</source>
        <translation>Saydamlık</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Object panning</source>
        <translation>Nesne kaydırma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object rotation</source>
        <translation>Nesne döndürme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use pivot point transformations</source>
        <translation>Pivot noktası dönüşümlerini kullan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset transformation</source>
        <translation>Dönüşümü sıfırla</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+181"/>
        <source>Change object name</source>
        <translation>Nesne adını değiştir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change object color</source>
        <translation>Nesne rengini değiştir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove object</source>
        <translation>Nesneyi kaldır</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+168"/>
        <source>Export object</source>
        <translation>Nesneyi dışa aktar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all</source>
        <translation>Tümünü göster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all</source>
        <translation>Tümünü gizle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove group (ungroup objects)</source>
        <translation>Grubu kaldır (nesnelerin grubunu çöz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="-168"/>
        <source>Change group name</source>
        <translation>Grup adını değiştir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group color</source>
        <translation>Grup rengini değiştir</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Create group from visible objects</source>
        <translation>Görünür nesnelerden grup oluştur</translation>
    </message>
    <message>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+1"/>
        <source>New name:</source>
        <translation>Yeni ad:</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Object propeties</source>
        <translation>Nesne özellikleri</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Object name:</source>
        <translation>Nesne adı:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Color:</source>
        <translation>Renk:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Surface:</source>
        <translation>Yüzey:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mm^2</source>
        <translation>mm^2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume:</source>
        <translation>Hacim:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mm^3</source>
        <translation>mm^3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of faces:</source>
        <translation>Yüz sayısı:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert</source>
        <translation>Ters çevir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exporting STL file...</source>
        <translation>STL dosyası dışa aktarılıyor...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export error</source>
        <translation>Dışa aktarma hatası</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error during file export</source>
        <translation>Dosya dışa aktarılırken hata oluştu</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::OptimizeDialog</name>
    <message>
        <location filename="../../components/optimizedialog.cpp" line="+17"/>
        <source>Optimization</source>
        <translation>Optimizasyon</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Face treshold:</source>
        <translation>Yüz eşiği:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min angle:</source>
        <translation>En küçük açı:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min triangle edge:</source>
        <translation>En küçük üçgen kenarı:</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PersonalInformationDialog</name>
    <message>
        <location filename="../../components/personalinformationdialog.cpp" line="+67"/>
        <location line="+288"/>
        <source>Personal information</source>
        <translation>Kişisel bilgiler</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surname:</source>
        <translation>Soyad:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PESEL:</source>
        <translation>PESEL:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Born</source>
        <translation>Doğum</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date:</source>
        <translation>Tarih:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Place:</source>
        <translation>Yer:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adress</source>
        <translation>Adres</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Street</source>
        <translation>Sokak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>House</source>
        <translation>Bina no</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post code</source>
        <translation>Posta kodu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contact</source>
        <translation>İletişim</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Photo</source>
        <translation>Fotoğraf</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Treatment</source>
        <translation>Tedavi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Treatment completed</source>
        <translation>Tedavi tamamlandı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment start</source>
        <translation>Tedavi başlangıcı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment end</source>
        <translation>Tedavi bitişi</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+231"/>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>Nowy pacjent</source>
        <translation>Yeni hasta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Patient:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Quit without saving</source>
        <translation>Kaydetmeden çık</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please fill at least name and surname fields!</source>
        <translation>Lütfen en azından ad ve soyad alanlarını doldurun!</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Confirm quiting</source>
        <translation>Çıkışı onayla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Kaydetmeden çıkmak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <location filename="../../components/planetoplanemeasurementwidget.cpp" line="+31"/>
        <source>Plane to plane measurement</source>
        <translation>Düzlemden düzleme ölçüm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First plane</source>
        <translation>Birinci düzlem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second plane</source>
        <translation>İkinci düzlem</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ProjectOnPlaneWidget</name>
    <message>
        <location filename="../../components/projectonplanewidget.cpp" line="+21"/>
        <source>Project on plane</source>
        <translation>Düzleme izdüşür</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project measurements on plane</source>
        <translation>Ölçümleri düzleme izdüşür</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Üst çene diş ölçümlerini düzleme izdüşür</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Alt çene diş ölçümlerini düzleme izdüşür</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>none</source>
        <translation>yok</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::STLImportDialog</name>
    <message>
        <location filename="../../components/stlimportdialog.cpp" line="+17"/>
        <source>STL Import options</source>
        <translation>STL içe aktarma seçenekleri</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select file import options</source>
        <translation>Dosya içe aktarma seçeneklerini seçin</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Center 3D geometry</source>
        <translation>3B geometriyi ortala</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert 3D geometry</source>
        <translation>3B geometriyi ters çevir</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scale:</source>
        <translation>Ölçek:</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::SuperimpositionViewWidget</name>
    <message>
        <location filename="../../views/superimpositionviewwidget.cpp" line="+44"/>
        <source>Show volume left section</source>
        <translation>Hacmin sol kesitini göster</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show volume front section</source>
        <translation>Hacmin ön kesitini göster</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show volume right section</source>
        <translation>Hacmin sağ kesitini göster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimpose</source>
        <translation>Çakıştır</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear points</source>
        <translation>Noktaları temizle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear last point on upper view</source>
        <translation>Üst görünümdeki son noktayı temizle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear last point on lower view</source>
        <translation>Alt görünümdeki son noktayı temizle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimpose each part separately</source>
        <translation>Her parçayı ayrı ayrı çakıştır</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Common transformation</source>
        <translation>Ortak dönüşüm</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::TabVisibility</name>
    <message>
        <location filename="../../components/tabvisibility.cpp" line="+28"/>
        <source>Move tab up</source>
        <translation>Sekmeyi yukarı taşı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move tab down</source>
        <translation>Sekmeyi aşağı taşı</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::TipDialog</name>
    <message>
        <location filename="../../components/tipdialog.cpp" line="+18"/>
        <source>Tips</source>
        <translation>İpuçları</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show tips</source>
        <translation>İpuçlarını göster</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::VersionHistoryDialog</name>
    <message>
        <location filename="../../components/versionhistorydialog.cpp" line="+18"/>
        <source>Version history</source>
        <translation>Sürüm geçmişi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>New superimposition layout with two models side by side and overlaid</source>
        <translation>İki modeli yan yana ve üst üste gösteren yeni çakıştırma yerleşimi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom view layouts: any number of views in a grid chosen by the user</source>
        <translation>Özel görünüm yerleşimleri: kullanıcının seçtiği ızgarada istenen sayıda görünüm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models of several stages kept in one study and managed in one window</source>
        <translation>Birden fazla aşamanın modelleri tek çalışmada tutulur ve tek pencereden yönetilir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model manager: rename, reorder and remove models of a study</source>
        <translation>Model yöneticisi: çalışmadaki modelleri yeniden adlandırma, sıralama ve kaldırma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replacing a model by another model file keeps its treatment plan</source>
        <translation>Bir modelin başka bir model dosyasıyla değiştirilmesi tedavi planını korur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replacing a single object by a mesh file as one undo step</source>
        <translation>Tek bir nesnenin ağ dosyasıyla değiştirilmesi tek geri alma adımıdır</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachments imported from files and linked to the chosen tooth</source>
        <translation>Dosyalardan içe aktarılan ve seçilen dişe bağlanan attachment&apos;lar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merging of teeth, gingiva and attachments for the setup</source>
        <translation>Set-up için dişlerin, diş etinin ve attachment&apos;ların birleştirilmesi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Batch processing of several model files one after another</source>
        <translation>Birden fazla model dosyasının art arda toplu işlenmesi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study container for CD with the program and its study</source>
        <translation>Program ve çalışmasıyla birlikte CD için çalışma kapsayıcısı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New 3D objects tab with groups, icons and context menu</source>
        <translation>Gruplar, simgeler ve bağlam menüsüyle yeni 3B nesneler sekmesi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tabs of the right-hand dock can be moved up and down</source>
        <translation>Sağ paneldeki sekmeler yukarı ve aşağı taşınabilir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapsible groups in every tab</source>
        <translation>Her sekmede daraltılabilir gruplar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New value fields with step keys and mouse wheel</source>
        <translation>Adım tuşları ve fare tekerleğiyle yeni değer alanları</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour choice for every object from its context menu</source>
        <translation>Her nesne için bağlam menüsünden renk seçimi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard shortcuts of every operation can be redefined</source>
        <translation>Her işlemin klavye kısayolları yeniden tanımlanabilir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conflicting shortcuts are found and can be reassigned</source>
        <translation>Çakışan kısayollar bulunur ve yeniden atanabilir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcuts can be reset to their defaults</source>
        <translation>Kısayollar varsayılanlarına sıfırlanabilir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian user interface</source>
        <translation>Rusça kullanıcı arayüzü</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language can be changed without restarting the program</source>
        <translation>Dil, program yeniden başlatılmadan değiştirilebilir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Five skins with their own icons</source>
        <translation>Kendi simgeleriyle beş tema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tips next to the controls, which can be switched off</source>
        <translation>Denetimlerin yanında kapatılabilen ipuçları</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plane to plane measurements</source>
        <translation>Düzlemden düzleme ölçümler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point to point measurements with pick tools</source>
        <translation>Seçim araçlarıyla noktadan noktaya ölçümler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Showing only the contact areas of the teeth</source>
        <translation>Yalnızca dişlerin temas alanlarının gösterilmesi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Millimetre grid in the views</source>
        <translation>Görünümlerde milimetrik ızgara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the whole layout</source>
        <translation>Tüm yerleşimin ekran görüntüleri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing meshes in STL, OBJ, PLY and VRML formats</source>
        <translation>STL, OBJ, PLY ve VRML biçimlerinde ağların içe aktarılması</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting meshes in binary and text STL</source>
        <translation>Ağların ikili ve metin STL olarak dışa aktarılması</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removal of small separate parts of a mesh</source>
        <translation>Ağın küçük ayrık parçalarının kaldırılması</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opening and saving of studies no longer blocks the window</source>
        <translation>Çalışmaları açmak ve kaydetmek artık pencereyi engellemez</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress shown for every long operation</source>
        <translation>Her uzun işlem için ilerleme gösterilir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window size and toolbar positions are restored at start</source>
        <translation>Pencere boyutu ve araç çubuğu konumları başlangıçta geri yüklenir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset of the window layout from the menu</source>
        <translation>Pencere yerleşiminin menüden sıfırlanması</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only one copy of the program runs at a time</source>
        <translation>Aynı anda programın yalnızca bir kopyası çalışır</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster start with large models</source>
        <translation>Büyük modellerle daha hızlı başlangıç</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Many smaller corrections of the user interface</source>
        <translation>Kullanıcı arayüzünde birçok küçük düzeltme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collision detection between teeth of both jaws</source>
        <translation>İki çenenin dişleri arasında çakışma algılama</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penetration depth of colliding teeth shown in colour</source>
        <translation>Çakışan dişlerin penetrasyon derinliği renkle gösterilir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interproximal reduction planned per contact</source>
        <translation>Her temas için planlanan interproksimal redüksiyon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stripping check before the setup is saved</source>
        <translation>Set-up kaydedilmeden önce stripping denetimi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup stages with their own tooth positions</source>
        <translation>Kendi diş konumlarına sahip set-up aşamaları</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final position shown from the toolbar</source>
        <translation>Son konum araç çubuğundan gösterilir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolton analysis</source>
        <translation>Bolton analizi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch length discrepancy</source>
        <translation>Ark uzunluğu uyumsuzluğu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth widths measured along the arch</source>
        <translation>Ark boyunca ölçülen diş genişlikleri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overjet and overbite measurements</source>
        <translation>Overjet ve overbite ölçümleri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curve of Spee shown in the side view</source>
        <translation>Yan görünümde gösterilen Spee eğrisi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occlusal plane defined by three points</source>
        <translation>Üç noktayla tanımlanan oklüzal düzlem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sections by a plane through the models</source>
        <translation>Modellerden bir düzlemle kesitler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planes moved anteriorly and posteriorly by keys</source>
        <translation>Düzlemler tuşlarla öne ve arkaya taşınır</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bases of the models can be hidden</source>
        <translation>Modellerin kaideleri gizlenebilir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left or right side of the models can be hidden</source>
        <translation>Modellerin sol veya sağ tarafı gizlenebilir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perspective and isometric projection</source>
        <translation>Perspektif ve izometrik izdüşüm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stereo view</source>
        <translation>Stereo görünüm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachments of cube, ball, oval and trapezoid shape</source>
        <translation>Küp, küre, oval ve trapez biçiminde attachment&apos;lar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing of the current view</source>
        <translation>Geçerli görünümün yazdırılması</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF report with six views of the models</source>
        <translation>Modellerin altı görünümünü içeren PDF raporu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes and pictures added to the main or the active model</source>
        <translation>Ana veya etkin modele eklenen notlar ve resimler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo and redo of every model change</source>
        <translation>Her model değişikliği için geri alma ve yineleme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster drawing of large models</source>
        <translation>Büyük modellerin daha hızlı çizimi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cephalometric analysis on lateral radiographs</source>
        <translation>Lateral radyografilerde sefalometrik analiz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometric points placed with a magnifier</source>
        <translation>Büyüteçle yerleştirilen sefalometrik noktalar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometric analyses of several authors</source>
        <translation>Birçok yazarın sefalometrik analizleri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export of cephalometric results to a table</source>
        <translation>Sefalometrik sonuçların tabloya aktarılması</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracing of the soft tissue profile</source>
        <translation>Yumuşak doku profilinin çizilmesi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Superimposition of two cephalograms</source>
        <translation>İki sefalogramın çakıştırılması</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large radiographs shown in tiles</source>
        <translation>Büyük radyografiler parçalar hâlinde gösterilir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness and contrast of pictures</source>
        <translation>Resimlerin parlaklığı ve kontrastı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotation and mirroring of pictures</source>
        <translation>Resimlerin döndürülmesi ve yansıtılması</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration of pictures by a known distance</source>
        <translation>Resimlerin bilinen bir mesafeyle kalibrasyonu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures of the patient kept in the study</source>
        <translation>Hastanın resimleri çalışmada saklanır</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interview of the patient with printable answers</source>
        <translation>Yazdırılabilir yanıtlarla hasta görüşmesi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnosis list with the user&apos;s own entries</source>
        <translation>Kullanıcının kendi girdileriyle tanı listesi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment plan text in the study</source>
        <translation>Çalışmada tedavi planı metni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study files compressed to a smaller size</source>
        <translation>Daha küçük boyuta sıkıştırılmış çalışma dosyaları</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Older study files are opened and converted</source>
        <translation>Eski çalışma dosyaları açılır ve dönüştürülür</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study saved safely: the old file is kept until the new one is written</source>
        <translation>Çalışma güvenle kaydedilir: yenisi yazılana kadar eski dosya korunur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last opened files in the file menu</source>
        <translation>Dosya menüsünde son açılan dosyalar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings dialog with program options</source>
        <translation>Program seçenekleriyle ayarlar penceresi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of measurements in the lower jaw</source>
        <translation>Alt çenedeki ölçümlerde düzeltmeler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Volume data from CT scans shown beside the models</source>
        <translation>BT taramalarından hacim verileri modellerin yanında gösterilir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume rendering in good and MIP quality</source>
        <translation>Yüksek kalitede ve MIP ile hacim görüntüleme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range of densities chosen with a slider</source>
        <translation>Kaydırıcıyla seçilen yoğunluk aralığı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slices of the volume in three directions</source>
        <translation>Hacmin üç yönde kesitleri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models created from volume layers</source>
        <translation>Hacim katmanlarından oluşturulan modeller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Implant planning in the volume</source>
        <translation>Hacimde implant planlaması</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Implants of several makers in a catalogue</source>
        <translation>Katalogda birçok üreticinin implantları</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nerve canal traced through the slices</source>
        <translation>Kesitler boyunca izlenen sinir kanalı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance of an implant to the nerve canal</source>
        <translation>İmplantın sinir kanalına uzaklığı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panoramic curve drawn on the axial slice</source>
        <translation>Aksiyal kesit üzerinde çizilen panoramik eğri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panoramic image computed from the volume</source>
        <translation>Hacimden hesaplanan panoramik görüntü</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM series read from folders</source>
        <translation>Klasörlerden okunan DICOM serileri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM files kept with the study</source>
        <translation>Çalışmayla saklanan DICOM dosyaları</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models registered to the volume by points</source>
        <translation>Noktalarla hacme kaydedilen modeller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the volume views</source>
        <translation>Hacim görünümlerinin ekran görüntüleri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse modes for rotation, panning and zoom</source>
        <translation>Döndürme, kaydırma ve yakınlaştırma için fare modları</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help manual opened from the menu</source>
        <translation>Menüden açılan yardım kılavuzu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster loading of volume data</source>
        <translation>Hacim verilerinin daha hızlı yüklenmesi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Virtual setup of the teeth</source>
        <translation>Dişlerin sanal set-up&apos;ı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeth moved and rotated with the mouse</source>
        <translation>Dişler fareyle taşınır ve döndürülür</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth movements entered as values</source>
        <translation>Değer olarak girilen diş hareketleri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth axes shown and edited</source>
        <translation>Diş eksenleri gösterilir ve düzenlenir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gingiva follows the moved teeth</source>
        <translation>Diş eti taşınan dişleri izler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segmentation of the teeth from the model</source>
        <translation>Modelden dişlerin segmentasyonu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contours edited point by point</source>
        <translation>Diş konturları nokta nokta düzenlenir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth numbering in FDI and universal notation</source>
        <translation>FDI ve üniversal gösterimde diş numaralandırma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing teeth marked in the study</source>
        <translation>Eksik dişler çalışmada işaretlenir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual articulator files loaded with the models</source>
        <translation>Modellerle birlikte yüklenen sanal artikülatör dosyaları</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occlusion contacts shown in colour</source>
        <translation>Renkle gösterilen oklüzal temaslar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models of both jaws aligned in occlusion</source>
        <translation>Oklüzyonda hizalanan iki çenenin modelleri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects listed with their visibility and transparency</source>
        <translation>Görünürlükleri ve saydamlıklarıyla listelenen nesneler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects grouped and ungrouped</source>
        <translation>Nesneler gruplanır ve grupları çözülür</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object colours stored in the study</source>
        <translation>Çalışmada saklanan nesne renkleri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toolbars can be moved and hidden</source>
        <translation>Araç çubukları taşınabilir ve gizlenebilir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New icons</source>
        <translation>Yeni simgeler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Several view layouts: one, two and four views</source>
        <translation>Çeşitli görünüm yerleşimleri: bir, iki ve dört görünüm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views from the front, back, left, right, top and bottom</source>
        <translation>Önden, arkadan, soldan, sağdan, üstten ve alttan görünümler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each view keeps its own camera</source>
        <translation>Her görünümün kendi kamerası vardır</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lighting of the models improved</source>
        <translation>Modellerin aydınlatması iyileştirildi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparency of every object</source>
        <translation>Her nesnenin saydamlığı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements of distances on the models</source>
        <translation>Modeller üzerinde mesafe ölçümleri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements of angles on the models</source>
        <translation>Modeller üzerinde açı ölçümleri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements listed and saved with the study</source>
        <translation>Listelenen ve çalışmayla kaydedilen ölçümler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch form shown over the model</source>
        <translation>Model üzerinde gösterilen ark formu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symmetry of the arch checked against the midline</source>
        <translation>Arkın orta hatta göre simetri denetimi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study files of the previous version are read</source>
        <translation>Önceki sürümün çalışma dosyaları okunur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study opened from the command line</source>
        <translation>Komut satırından açılan çalışma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading errors reported in a message</source>
        <translation>Yükleme hataları bir iletiyle bildirilir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of the printing of views</source>
        <translation>Görünümlerin yazdırılmasında düzeltmeler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upper and lower models in one study</source>
        <translation>Tek çalışmada üst ve alt modeller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models opened from STL files</source>
        <translation>STL dosyalarından açılan modeller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bases added to the models</source>
        <translation>Modellere eklenen kaideler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models trimmed by a plane</source>
        <translation>Bir düzlemle kırpılan modeller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models rotated into the occlusal plane</source>
        <translation>Oklüzal düzleme döndürülen modeller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to fit the models in the view</source>
        <translation>Modelleri görünüme sığdırmak için yakınlaştırma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient data entered with the study</source>
        <translation>Çalışmayla girilen hasta verileri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study saved in its own file format</source>
        <translation>Kendi dosya biçiminde kaydedilen çalışma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views printed with the patient&apos;s name</source>
        <translation>Hastanın adıyla yazdırılan görünümler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard keys for the standard views</source>
        <translation>Standart görünümler için klavye tuşları</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster drawing on older graphics cards</source>
        <translation>Eski grafik kartlarında daha hızlı çizim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of the model loading</source>
        <translation>Model yüklemede düzeltmeler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>First released version</source>
        <translation>İlk yayımlanan sürüm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digital dental models shown in 3D</source>
        <translation>3B gösterilen dijital dental modeller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models rotated, moved and zoomed with the mouse</source>
        <translation>Modeller fareyle döndürülür, taşınır ve yakınlaştırılır</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model colour chosen by the user</source>
        <translation>Kullanıcının seçtiği model rengi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple distance measurement</source>
        <translation>Basit mesafe ölçümü</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the view saved as pictures</source>
        <translation>Resim olarak kaydedilen görünüm ekran görüntüleri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views printed</source>
        <translation>Yazdırılan görünümler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English user interface</source>
        <translation>İngilizce kullanıcı arayüzü</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program settings kept between sessions</source>
        <translation>Oturumlar arasında korunan program ayarları</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About window with the version of the program</source>
        <translation>Programın sürümünü gösteren Hakkında penceresi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installation from CD</source>
        <translation>CD&apos;den kurulum</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vreo version 3.0</source>
        <translation>Vreo sürüm 3.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.8</source>
        <translation>Vreo sürüm 2.8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.6</source>
        <translation>Vreo sürüm 2.6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.4</source>
        <translation>Vreo sürüm 2.4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.0</source>
        <translation>Vreo sürüm 2.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.6</source>
        <translation>Vreo sürüm 1.6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.4</source>
        <translation>Vreo sürüm 1.4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.2</source>
        <translation>Vreo sürüm 1.2</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ViewPictureWidgetWithDescription</name>
    <message>
        <location filename="../../components/viewpicturewidgetwithdescription.cpp" line="+18"/>
        <source>View picture</source>
        <translation>Resmi görüntüle</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::WhereAddResources</name>
    <message>
        <location filename="../../components/whereaddresources.cpp" line="+16"/>
        <source>Where to add?</source>
        <translation>Nereye eklensin?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where do you want to add resources?</source>
        <translation>Kaynakları nereye eklemek istiyorsunuz?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Main model</source>
        <translation>Ana model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active model</source>
        <translation>Etkin model</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::YesNoDialog</name>
    <message>
        <location filename="../../components/yesnodialog.cpp" line="+32"/>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>Vreo::Geometry::GeometryJobMerger</name>
    <message>
        <location filename="../../meshprocessing/geometryjobmerger.cpp" line="+47"/>
        <source>No geometry loaded</source>
        <translation>Yüklü geometri yok</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No named matrices</source>
        <translation>Adlandırılmış matris yok</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No teeth</source>
        <translation>Diş yok</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Merging</source>
        <translation>Birleştiriliyor</translation>
    </message>
    <message>
        <location line="+37"/>
        <source> lower - merged DONE</source>
        <translation> alt - birleştirme TAMAMLANDI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> upper - merged</source>
        <translation> üst - birleştirildi</translation>
    </message>
</context>
</TS>
