<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>Axis</name>
    <message>
        <location filename="../../brackets/namedaxes.cpp" line="+14"/>
        <source>Sagittal</source>
        <translation>Đứng dọc</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Axial</source>
        <translation>Ngang</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Coronal</source>
        <translation>Đứng ngang</translation>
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
        <translation>Khoảng cách giữa điểm %1 và %2 là
    %3 mm trên nghiên cứu so sánh thứ nhất
    %4 mm trên nghiên cứu so sánh thứ hai

Vui lòng kiểm tra xem các điểm đã được chọn đúng chưa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance between point %1 and %2 is
    %3 mm on Vreo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Khoảng cách giữa điểm %1 và %2 là
    %3 mm trên mô hình Vreo
    %4 mm trên dữ liệu khối (tệp DICOM)

Vui lòng kiểm tra xem các điểm đã được chọn đúng chưa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Suspicious points</source>
        <translation>Điểm đáng ngờ</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <location filename="../../geometry/measurements/geometry_planemeasurements.cpp" line="+39"/>
        <source>Plane to plane</source>
        <translation>Mặt phẳng đến mặt phẳng</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <location filename="../../applicationsettings/actionsgenerator.cpp" line="+43"/>
        <source>Change object name</source>
        <translation>Đổi tên đối tượng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change object color</source>
        <translation>Đổi màu đối tượng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove object</source>
        <translation>Xóa đối tượng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate object</source>
        <translation>Nhân bản đối tượng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse object</source>
        <translation>Đảo ngược đối tượng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group name</source>
        <translation>Đổi tên nhóm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group color</source>
        <translation>Đổi màu nhóm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove group (ungroup objects)</source>
        <translation>Xóa nhóm (bỏ nhóm các đối tượng)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate group</source>
        <translation>Nhân bản nhóm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse group</source>
        <translation>Đảo ngược nhóm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export object</source>
        <translation>Xuất đối tượng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload object</source>
        <translation>Tải lên đối tượng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload object with scan bodies</source>
        <translation>Tải lên đối tượng kèm scan body</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add inserts to object</source>
        <translation>Thêm phần chèn vào đối tượng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add abutments to object</source>
        <translation>Thêm trụ abutment vào đối tượng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut holes by implants</source>
        <translation>Cắt lỗ theo implant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut holes by inserts</source>
        <translation>Cắt lỗ theo phần chèn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all</source>
        <translation>Hiện tất cả</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all</source>
        <translation>Ẩn tất cả</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create nerve</source>
        <translation>Tạo dây thần kinh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>Thuộc tính</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <location filename="../startup.cpp" line="+151"/>
        <source>Software initialization. Please wait...</source>
        <translation>Đang khởi tạo phần mềm. Vui lòng chờ...</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Application is already running!</source>
        <translation>Ứng dụng đang chạy!</translation>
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
        <translation>Bản sao</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Splitting object...</source>
        <translation>Đang tách đối tượng...</translation>
    </message>
    <message>
        <location filename="../../namedmatrices/namedmatricesmanager.cpp" line="+60"/>
        <source>Initial position</source>
        <translation>Vị trí ban đầu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Manual setup</source>
        <translation>Set-up thủ công</translation>
    </message>
    <message>
        <location filename="../../studies/geometry_card.cpp" line="+28"/>
        <source>Generating medical card...</source>
        <translation>Đang tạo hồ sơ bệnh án...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The medical card could not be written.</source>
        <translation>Không thể ghi hồ sơ bệnh án.</translation>
    </message>
    <message>
        <location filename="../../utils/log.cpp" line="+42"/>
        <source>version</source>
        <translation>phiên bản</translation>
    </message>
    <message>
        <location filename="../../utils/objectcolor.cpp" line="+21"/>
        <source>Blue</source>
        <translation>Xanh dương</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coral</source>
        <translation>San hô</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyan</source>
        <translation>Lục lam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Xám</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Xanh lá</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Xanh chanh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta</source>
        <translation>Đỏ tươi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Nâu sẫm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Xanh hải quân</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Ô liu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Cam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchid</source>
        <translation>Phong lan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink</source>
        <translation>Hồng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plum</source>
        <translation>Mận</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Tím</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Đỏ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Bạc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tomato</source>
        <translation>Đỏ cà chua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turquoise</source>
        <translation>Ngọc lam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>Tím violet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Vàng</translation>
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
        <translation>Chẩn đoán</translation>
    </message>
    <message>
        <location filename="../../interview/doctorinterview.h" line="+20"/>
        <location filename="../../interview/treatmentschedule.h" line="+27"/>
        <source>Doctor interview</source>
        <translation>Phỏng vấn bác sĩ</translation>
    </message>
    <message>
        <location filename="../../studies/study_models.cpp" line="+309"/>
        <source>Comparison study</source>
        <translation>Ca so sánh</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Superimposition</source>
        <translation>Chồng hình</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <location line="-34"/>
        <source>ORIGINAL</source>
        <translation>BẢN GỐC</translation>
    </message>
</context>
<context>
    <name>Vreo::App::AboutDialog</name>
    <message>
        <location filename="../shellwidgets.cpp" line="+87"/>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>version</source>
        <translation>phiên bản</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Vreo::App::LanguageDialog</name>
    <message>
        <location line="-51"/>
        <source>Change language</source>
        <translation>Đổi ngôn ngữ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Vreo::App::MainWindow</name>
    <message>
        <location filename="../mainwindow.cpp" line="+409"/>
        <source>Modified model file</source>
        <translation>Tệp mô hình đã thay đổi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want to save model file ?</source>
        <translation>Bạn có muốn lưu tệp mô hình không?</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+365"/>
        <location line="+35"/>
        <source>Study saving</source>
        <translation>Đang lưu ca</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-34"/>
        <location line="+35"/>
        <source>This file will be saved on your local machine. It will not change on Halvik&apos;s server.</source>
        <translation>Tệp này sẽ được lưu trên máy tính của bạn. Nó sẽ không thay đổi trên máy chủ của Halvik.</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>version</source>
        <translation>phiên bản</translation>
    </message>
    <message>
        <location filename="../mainwindow_cdcontainer.cpp" line="+43"/>
        <source>Save CD image</source>
        <translation>Lưu ảnh đĩa CD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ISO images (*.iso)</source>
        <translation>Ảnh ISO (*.iso)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The image cannot be written inside %1</source>
        <translation>Không thể ghi ảnh đĩa vào bên trong %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Creating CD container...</source>
        <translation>Đang tạo gói CD...</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../mainwindow_laboratory.cpp" line="+276"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-16"/>
        <location line="+58"/>
        <source>Saving error</source>
        <translation>Lỗi khi lưu</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-58"/>
        <source>Error during saving model file(s)</source>
        <translation>Lỗi khi lưu (các) tệp mô hình</translation>
    </message>
    <message>
        <location filename="../mainwindow_modelfiles.cpp" line="+31"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-343"/>
        <source>Model files (*.qzt *.q7m)</source>
        <translation>Tệp mô hình (*.qzt *.q7m)</translation>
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
        <translation>Lỗi khi tải</translation>
    </message>
    <message>
        <location line="-191"/>
        <source>Error!</source>
        <translation>Lỗi!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You can not add more models to this case</source>
        <translation>Bạn không thể thêm mô hình vào ca này nữa</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Load model file</source>
        <translation>Tải tệp mô hình</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+18"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-28"/>
        <location line="+23"/>
        <source>Loading study file</source>
        <translation>Đang tải tệp ca</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+22"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-15"/>
        <location line="+20"/>
        <source>Error during loading study file</source>
        <translation>Lỗi khi tải tệp ca</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>New model</source>
        <translation>Mô hình mới</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>Tệp lưới (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>STL files (*.stl)</source>
        <translation>Tệp STL (*.stl)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import STL file</source>
        <translation>Nhập tệp STL</translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="-292"/>
        <location line="+20"/>
        <location line="+30"/>
        <location filename="../mainwindow_models.cpp" line="-69"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-224"/>
        <source>Error during memory allocation</source>
        <translation>Lỗi khi cấp phát bộ nhớ</translation>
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
        <translation>Đang tải tệp mô hình</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+20"/>
        <location line="+30"/>
        <source>Memory error</source>
        <translation>Lỗi bộ nhớ</translation>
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
        <translation>Lỗi khi tải tệp mô hình</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Calculating stripping</source>
        <translation>Đang tính mài kẽ</translation>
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
        <translation>Mở tệp mô hình</translation>
    </message>
    <message>
        <location line="-46"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+94"/>
        <source>Save model file as</source>
        <translation>Lưu tệp mô hình thành</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>New file</source>
        <translation>Tệp mới</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open model file for comparison</source>
        <translation>Mở tệp mô hình để so sánh</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open DICOM...</source>
        <translation>Mở DICOM...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open DICOM folder...</source>
        <translation>Mở thư mục DICOM...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open X-ray picture as volume...</source>
        <translation>Mở ảnh X-quang dưới dạng thể tích...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save model file</source>
        <translation>Lưu tệp mô hình</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model information</source>
        <translation>Thông tin mô hình</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close model file</source>
        <translation>Đóng tệp mô hình</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_stlexport.cpp" line="+23"/>
        <location line="+15"/>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export visible objects seperately</source>
        <translation>Xuất riêng từng đối tượng đang hiển thị</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../mainwindow_models.cpp" line="-77"/>
        <source>Open articulator file</source>
        <translation>Mở tệp giá khớp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print view</source>
        <translation>In khung nhìn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print view (white background)</source>
        <translation>In khung nhìn (nền trắng)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print occlusion</source>
        <translation>In khớp cắn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model front view 1:1</source>
        <translation>In mô hình nhìn trước 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model left view 1:1</source>
        <translation>In mô hình nhìn trái 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model right view 1:1</source>
        <translation>In mô hình nhìn phải 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model top view 1:1</source>
        <translation>In mô hình nhìn trên 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model bottom view 1:1</source>
        <translation>In mô hình nhìn dưới 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Personal information</source>
        <translation>Thông tin cá nhân</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import cefalometry</source>
        <translation>Nhập phim đo sọ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export cefalometry</source>
        <translation>Xuất phim đo sọ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete cefalometry</source>
        <translation>Xóa phim đo sọ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open next model</source>
        <translation>Mở mô hình tiếp theo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage models</source>
        <translation>Quản lý mô hình</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Superimpose models</source>
        <translation>Chồng hình các mô hình</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel superimposition</source>
        <translation>Hủy chồng hình</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Account</source>
        <translation>&amp;Tài khoản</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open study</source>
        <translation>Mở ca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open study for comparison</source>
        <translation>Mở ca để so sánh</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload model</source>
        <translation>Tải lên mô hình</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load attachement</source>
        <translation>Tải attachment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge upper objects</source>
        <translation>Hợp nhất các đối tượng hàm trên</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge lower objects</source>
        <translation>Hợp nhất các đối tượng hàm dưới</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge upper objects from view</source>
        <translation>Hợp nhất các đối tượng hàm trên từ khung nhìn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge lower objects from view</source>
        <translation>Hợp nhất các đối tượng hàm dưới từ khung nhìn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace object</source>
        <translation>Thay thế đối tượng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeth segmentation batch</source>
        <translation>Phân đoạn răng hàng loạt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock study</source>
        <translation>Khóa ca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export attachements</source>
        <translation>Xuất attachment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate PDF with six views</source>
        <translation>Tạo PDF với sáu khung nhìn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open management dialog</source>
        <translation>Mở hộp thoại quản lý</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Six views</source>
        <translation>Sáu khung nhìn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom views</source>
        <translation>Khung nhìn tùy chỉnh</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimposition view</source>
        <translation>Khung nhìn chồng hình</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Four views</source>
        <translation>Bốn khung nhìn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One view</source>
        <translation>Một khung nhìn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Occlusion view</source>
        <translation>Khung nhìn khớp cắn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two views</source>
        <translation>Hai khung nhìn</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Perspective view</source>
        <translation>Nhìn phối cảnh</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stereo view</source>
        <translation>Nhìn lập thể</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset view</source>
        <translation>Đặt lại khung nhìn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front view</source>
        <translation>Nhìn từ trước</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back view</source>
        <translation>Nhìn từ sau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left view</source>
        <translation>Nhìn từ trái</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right view</source>
        <translation>Nhìn từ phải</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top view</source>
        <translation>Nhìn từ trên</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom view</source>
        <translation>Nhìn từ dưới</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Grid</source>
        <translation>Hiện lưới</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show both jaws</source>
        <translation>Hiện cả hai hàm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Maxilla</source>
        <translation>Hiện hàm trên</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Mandible</source>
        <translation>Hiện hàm dưới</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide bases</source>
        <translation>Ẩn đế</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide left side</source>
        <translation>Ẩn bên trái</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide right side</source>
        <translation>Ẩn bên phải</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pan</source>
        <translation>Kéo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom</source>
        <translation>Thu phóng</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <location filename="../mainwindow_texts.cpp" line="+78"/>
        <source>Single</source>
        <translation>Một</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <location filename="../mainwindow_texts.cpp" line="+4"/>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pick point</source>
        <translation>Chọn điểm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pan object</source>
        <translation>Kéo đối tượng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate object</source>
        <translation>Xoay đối tượng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pan pivot</source>
        <translation>Kéo tâm xoay</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scale object</source>
        <translation>Co giãn đối tượng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show 3D objects</source>
        <translation>Hiện đối tượng 3D</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Horizontal plane</source>
        <translation>Mặt phẳng ngang</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sagittal plane</source>
        <translation>Mặt phẳng đứng dọc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frontal plane</source>
        <translation>Mặt phẳng đứng ngang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Dời mặt phẳng hiện tại ra trước (+1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Dời mặt phẳng hiện tại ra trước (+0.1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Dời mặt phẳng hiện tại ra sau (+1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Dời mặt phẳng hiện tại ra sau (+0.1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Section by current plane</source>
        <translation>Cắt theo mặt phẳng hiện tại</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inverse section</source>
        <translation>Đảo mặt cắt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset section</source>
        <translation>Đặt lại mặt cắt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point to point measurement</source>
        <translation>Đo điểm đến điểm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point to plane measurement</source>
        <translation>Đo điểm đến mặt phẳng</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Angle measurement</source>
        <translation>Đo góc</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Segment measurement</source>
        <translation>Đo đoạn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Plane to plane measurement</source>
        <translation>Đo mặt phẳng đến mặt phẳng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overbite</source>
        <translation>Độ cắn phủ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overjet</source>
        <translation>Độ cắn chìa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project on plane</source>
        <translation>Chiếu lên mặt phẳng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print measurements</source>
        <translation>In số đo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference point measurement</source>
        <translation>Đo từ điểm tham chiếu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show planes</source>
        <translation>Hiện mặt phẳng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show volume</source>
        <translation>Hiện khối thể tích</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show outline</source>
        <translation>Hiện đường viền</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../mainwindow_texts.cpp" line="-55"/>
        <source>Show MIP</source>
        <translation>Hiện MIP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show good volume quality</source>
        <translation>Hiện khối thể tích chất lượng cao</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Swap DICOMs right with left</source>
        <translation>Đổi phải và trái của DICOM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap DICOMs head with foot</source>
        <translation>Đổi đầu và chân của DICOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Đổi trước và sau (giải phẫu) của DICOM</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear history</source>
        <translation>Xóa lịch sử</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Take picture</source>
        <translation>Chụp ảnh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate XML</source>
        <translation>Tạo XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show occlusion</source>
        <translation>Hiện khớp cắn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show occlusion contact</source>
        <translation>Hiện điểm tiếp xúc khớp cắn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update occlusion</source>
        <translation>Cập nhật khớp cắn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show collisions</source>
        <translation>Hiện va chạm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application settings</source>
        <translation>Cài đặt ứng dụng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change language</source>
        <translation>Đổi ngôn ngữ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show/Hide all tabs</source>
        <translation>Hiện/ẩn tất cả thẻ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset software GUI</source>
        <translation>Đặt lại giao diện phần mềm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send feedback</source>
        <translation>Gửi phản hồi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detect collisions</source>
        <translation>Phát hiện va chạm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version history</source>
        <translation>Lịch sử phiên bản</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instructions for use</source>
        <translation>Hướng dẫn sử dụng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beige</source>
        <translation>Be</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Xám</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moon</source>
        <translation>Mặt trăng</translation>
    </message>
    <message>
        <location filename="../mainwindow_state.cpp" line="+351"/>
        <location filename="../mainwindow_texts.cpp" line="+58"/>
        <location filename="../mainwindow_ui.cpp" line="+291"/>
        <source>Final position</source>
        <translation>Vị trí cuối</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_texts.cpp" line="+0"/>
        <source>Begin position</source>
        <translation>Vị trí đầu</translation>
    </message>
    <message>
        <location filename="../mainwindow_texts.cpp" line="-59"/>
        <source>Load attachment</source>
        <translation>Tải attachment</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import cephalometry</source>
        <translation>Nhập phim đo sọ</translation>
    </message>
    <message>
        <location filename="../mainwindow_cephalometryfiles.cpp" line="+52"/>
        <source>Pick cefalometry file</source>
        <translation>Chọn tệp phim đo sọ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cefalometry files (*.xml)</source>
        <translation>Tệp phim đo sọ (*.xml)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Đã có phim đo sọ với tên này. Bạn có muốn tiếp tục không?</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../mainwindow_texts.cpp" line="+1"/>
        <source>Export cephalometry</source>
        <translation>Xuất phim đo sọ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometry file (*.xml)</source>
        <translation>Tệp phim đo sọ (*.xml)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove?</source>
        <translation>Xóa?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Bạn có muốn xóa phim đo sọ này không? Thao tác này không thể hoàn tác!</translation>
    </message>
    <message>
        <location filename="../mainwindow_texts.cpp" line="+1"/>
        <source>Delete cephalometry</source>
        <translation>Xóa phim đo sọ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs front with back</source>
        <translation>Đổi mặt trước và mặt sau của DICOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs top with bottom</source>
        <translation>Đổi trên và dưới của DICOM</translation>
    </message>
    <message>
        <location line="+58"/>
        <location filename="../mainwindow_ui.cpp" line="-206"/>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+23"/>
        <source>Print model 1:1</source>
        <translation>In mô hình 1:1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+20"/>
        <source>&amp;Edit</source>
        <translation>&amp;Sửa</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+5"/>
        <source>&amp;Movement</source>
        <translation>&amp;Di chuyển</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+11"/>
        <source>&amp;View</source>
        <translation>&amp;Xem</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+9"/>
        <source>Current view</source>
        <translation>Khung nhìn hiện tại</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+11"/>
        <source>Planes</source>
        <translation>Mặt phẳng</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+10"/>
        <source>Section</source>
        <translation>Mặt cắt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="-103"/>
        <location line="+108"/>
        <location line="+218"/>
        <source>Measurements</source>
        <translation>Số đo</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="-203"/>
        <source>&amp;Tools</source>
        <translation>&amp;Công cụ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+9"/>
        <source>&amp;Skin</source>
        <translation>&amp;Giao diện</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+7"/>
        <source>Window</source>
        <translation>Cửa sổ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+3"/>
        <source>Toolbars</source>
        <translation>Thanh công cụ</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+15"/>
        <source>&amp;Help</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="-11"/>
        <source>&amp;Manage models</source>
        <translation>&amp;Quản lý mô hình</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../mainwindow_ui.cpp" line="+22"/>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+2"/>
        <source>Views</source>
        <translation>Khung nhìn</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+2"/>
        <source>Models</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+106"/>
        <source>Tabs</source>
        <translation>Thẻ</translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="-316"/>
        <location line="+289"/>
        <location line="+78"/>
        <source>Pictures</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <location line="-362"/>
        <location line="+356"/>
        <source>Objects 3D</source>
        <translation>Đối tượng 3D</translation>
    </message>
    <message>
        <location line="-355"/>
        <location line="+282"/>
        <location line="+78"/>
        <source>Articulator</source>
        <translation>Giá khớp</translation>
    </message>
    <message>
        <location line="-359"/>
        <location line="+277"/>
        <location line="+78"/>
        <source>Analysis</source>
        <translation>Phân tích</translation>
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
        <translation>Chuyển động</translation>
    </message>
    <message>
        <location line="-361"/>
        <location line="+362"/>
        <source>Patient card</source>
        <translation>Thẻ bệnh nhân</translation>
    </message>
    <message>
        <location filename="../mainwindow_cephalometryfiles.cpp" line="-75"/>
        <location filename="../mainwindow_ui.cpp" line="-361"/>
        <location line="+358"/>
        <source>Cephalometry</source>
        <translation>Phim đo sọ</translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="-346"/>
        <source>Teeth Segmentation</source>
        <translation>Phân đoạn răng</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+256"/>
        <location line="+78"/>
        <source>Aligners</source>
        <translation>Khay chỉnh nha</translation>
    </message>
    <message>
        <location line="-333"/>
        <location line="+249"/>
        <location line="+78"/>
        <source>Notes</source>
        <translation>Ghi chú</translation>
    </message>
    <message>
        <location line="-326"/>
        <location line="+250"/>
        <location line="+78"/>
        <source>Arches</source>
        <translation>Cung răng</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Object 3D</source>
        <translation>Đối tượng 3D</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measurement</source>
        <translation>Số đo</translation>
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
        <translation>Phim đo sọ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="-36"/>
        <source>Model files (*.q7m)</source>
        <translation>Tệp mô hình (*.q7m)</translation>
    </message>
    <message>
        <location filename="../mainwindow_merge.cpp" line="+48"/>
        <source>Merging upper teeth</source>
        <translation>Đang hợp nhất răng hàm trên</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Merging lower teeth</source>
        <translation>Đang hợp nhất răng hàm dưới</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Preparing semi-pro models...</source>
        <translation>Đang chuẩn bị mô hình bán chuyên nghiệp...</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="+38"/>
        <source>Articulator files (*.txt)</source>
        <translation>Tệp giá khớp (*.txt)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Loading articulator file</source>
        <translation>Đang tải tệp giá khớp</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error during loading articulator file</source>
        <translation>Lỗi khi tải tệp giá khớp</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+49"/>
        <source>Model files (*.stl)</source>
        <translation>Tệp mô hình (*.stl)</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Object replace</source>
        <translation>Thay thế đối tượng</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select object</source>
        <translation>Chọn đối tượng</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+58"/>
        <location filename="../mainwindow_models.cpp" line="+14"/>
        <location line="+41"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+85"/>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="-41"/>
        <location line="+41"/>
        <source>No objects found</source>
        <translation>Không tìm thấy đối tượng nào</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Attachment import</source>
        <translation>Nhập attachment</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select parent tooth</source>
        <translation>Chọn răng gắn kèm</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+52"/>
        <location filename="../mainwindow_stlexport.cpp" line="-22"/>
        <source>Export error</source>
        <translation>Lỗi xuất</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_stlexport.cpp" line="+0"/>
        <source>Error during file export</source>
        <translation>Lỗi khi xuất tệp</translation>
    </message>
    <message>
        <location filename="../mainwindow_stlexport.cpp" line="+7"/>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="-448"/>
        <source>Study files (*.qzt *.q7s *.qzt2)</source>
        <translation>Tệp ca (*.qzt *.q7s *.qzt2)</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Cutting objects...</source>
        <translation>Đang cắt đối tượng...</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+75"/>
        <source>Load study file</source>
        <translation>Tải tệp ca</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="-225"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+67"/>
        <location line="+56"/>
        <source>Saving model file</source>
        <translation>Đang lưu tệp mô hình</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="-28"/>
        <source>Model file (*.qzt)</source>
        <translation>Tệp mô hình (*.qzt)</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+115"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+38"/>
        <source>Error during saving model file</source>
        <translation>Lỗi khi lưu tệp mô hình</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="+16"/>
        <location line="+9"/>
        <source>Question</source>
        <translation>Câu hỏi</translation>
    </message>
    <message>
        <location filename="../mainwindow_volume.cpp" line="-84"/>
        <source>Open DICOM file</source>
        <translation>Mở tệp DICOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM files (*.dcm *.dicom *.ima)</source>
        <translation>Tệp DICOM (*.dcm *.dicom *.ima)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+23"/>
        <source>All files (*)</source>
        <translation>Tất cả tệp (*)</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Open DICOM folder</source>
        <translation>Mở thư mục DICOM</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open X-ray picture</source>
        <translation>Mở ảnh X-quang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.tif *.tiff)</source>
        <translation>Ảnh (*.png *.jpg *.jpeg *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+20"/>
        <source>Error during loading DICOM files</source>
        <translation>Lỗi khi tải tệp DICOM</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Loading DICOM files</source>
        <translation>Đang tải tệp DICOM</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Loading X-ray picture</source>
        <translation>Đang tải ảnh X-quang</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error during loading X-ray picture</source>
        <translation>Lỗi khi tải ảnh X-quang</translation>
    </message>
</context>
<context>
    <name>Vreo::App::ShortcutsDialog</name>
    <message>
        <location filename="../shortcutsdialog.cpp" line="+78"/>
        <source>Define shortcuts</source>
        <translation>Định nghĩa phím tắt</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Shortcut for selected operation:</source>
        <translation>Phím tắt cho thao tác đã chọn:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Assign new shortcut</source>
        <translation>Gán phím tắt mới</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Assign</source>
        <translation>Gán</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New shortcut is already assigned to:</source>
        <translation>Phím tắt mới đã được gán cho:</translation>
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
        <translation>Đặt lại mặc định</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Open model file</source>
        <translation>Mở tệp mô hình</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open model file for comparison</source>
        <translation>Mở tệp mô hình để so sánh</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last opened %1</source>
        <translation>Mở gần đây %1</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>information</source>
        <translation>thông tin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation>Phím tắt mới sẽ có hiệu lực sau khi khởi động lại chương trình</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ApplicationSettingsDialog</name>
    <message>
        <location filename="../../components/applicationsettingsdialog.cpp" line="+90"/>
        <source>Background color</source>
        <translation>Màu nền</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid color</source>
        <translation>Màu lưới</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch</source>
        <translation>Cung hàm trên</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch measurements</source>
        <translation>Số đo cung hàm trên</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch</source>
        <translation>Cung hàm dưới</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch measurements</source>
        <translation>Số đo cung hàm dưới</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements</source>
        <translation>Số đo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active measurement</source>
        <translation>Số đo đang chọn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symetry axis</source>
        <translation>Trục đối xứng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla symetry left</source>
        <translation>Đối xứng hàm trên bên trái</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla symetry right</source>
        <translation>Đối xứng hàm trên bên phải</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible symetry left</source>
        <translation>Đối xứng hàm dưới bên trái</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible symetry right</source>
        <translation>Đối xứng hàm dưới bên phải</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal plane</source>
        <translation>Mặt phẳng ngang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active horizontal plane</source>
        <translation>Mặt phẳng ngang đang chọn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sagittal plane</source>
        <translation>Mặt phẳng đứng dọc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active sagittal plane</source>
        <translation>Mặt phẳng đứng dọc đang chọn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frontal plane</source>
        <translation>Mặt phẳng đứng ngang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active frontal plane</source>
        <translation>Mặt phẳng đứng ngang đang chọn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contour points</source>
        <translation>Điểm đường viền răng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not finished tooth contours</source>
        <translation>Đường viền răng chưa hoàn tất</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contours</source>
        <translation>Đường viền răng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth axis</source>
        <translation>Trục răng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch 3D</source>
        <translation>Cung hàm trên 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch 3D</source>
        <translation>Cung hàm dưới 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch 3D points 1</source>
        <translation>Điểm 3D của cung 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch 3D points 2</source>
        <translation>Điểm 3D của cung 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow Brackets Arch</source>
        <translation>Cung mắc cài vàng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Brackets Arch</source>
        <translation>Cung mắc cài xanh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Brackets Arch</source>
        <translation>Cung mắc cài đỏ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gingiva</source>
        <translation>Nướu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point of pressure</source>
        <translation>Điểm tì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other elements</source>
        <translation>Các thành phần khác</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First additional picture tag</source>
        <translation>Nhãn ảnh bổ sung thứ nhất</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second additional picture tag</source>
        <translation>Nhãn ảnh bổ sung thứ hai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third additional picture tag</source>
        <translation>Nhãn ảnh bổ sung thứ ba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fourth additional picture tag</source>
        <translation>Nhãn ảnh bổ sung thứ tư</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fifth additional picture tag</source>
        <translation>Nhãn ảnh bổ sung thứ năm</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colors</source>
        <translation>Màu sắc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paths</source>
        <translation>Đường dẫn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid</source>
        <translation>Lưới</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Cancel </source>
        <translation> Hủy </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Reset to defaults </source>
        <translation> Đặt lại mặc định </translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Decimal separator</source>
        <translation>Dấu thập phân</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From operating system</source>
        <translation>Theo hệ điều hành</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dot</source>
        <translation>Dấu chấm</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Kích thước tối đa của ảnh thêm vào (pixel)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Do not crop pictures</source>
        <translation>Không cắt ảnh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not apply to RTG</source>
        <translation>Không áp dụng cho phim X-quang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Width</source>
        <translation>Chiều rộng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Height</source>
        <translation>Chiều cao</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tooth description format:</source>
        <translation>Định dạng ký hiệu răng:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Khoảng cách hai mắt ở chế độ lập thể (mm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum red color value in stereo mode</source>
        <translation>Giá trị màu đỏ tối đa ở chế độ lập thể</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Giá trị màu lục lam tối đa ở chế độ lập thể</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Góc xoay ban đầu của các khung nhìn đứng dọc (độ)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Offset step in after positioning mode</source>
        <translation>Bước dịch chuyển ở chế độ sau định vị</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow only one copy of application running</source>
        <translation>Chỉ cho phép chạy một bản của ứng dụng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show ruler</source>
        <translation>Hiện thước đo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show co-ordinate system</source>
        <translation>Hiện hệ tọa độ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export measurements and analysis to XML file</source>
        <translation>Xuất số đo và phân tích ra tệp XML</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Luôn xuất thống kê khớp cắn ra tệp XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display planes at the end of the measurements</source>
        <translation>Hiện mặt phẳng khi kết thúc đo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Tạo các đoạn chỉ số PAR từ số đo răng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show shinning models</source>
        <translation>Hiện mô hình bóng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show tips</source>
        <translation>Hiện mẹo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set custom widget at startup</source>
        <translation>Đặt widget tùy chỉnh khi khởi động</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable mod custom widget</source>
        <translation>Bật chế độ widget tùy chỉnh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable mod tabs</source>
        <translation>Bật chế độ thẻ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show information about new version at startup</source>
        <translation>Hiện thông tin phiên bản mới khi khởi động</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The height of the incisors</source>
        <translation>Chiều cao răng cửa</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rotation single step (in degrees)</source>
        <translation>Một bước xoay (độ)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translation single step (in mm)</source>
        <translation>Một bước tịnh tiến (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft tissue movement multiplier</source>
        <translation>Hệ số chuyển động mô mềm</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Always open models from following path</source>
        <translation>Luôn mở mô hình từ đường dẫn sau</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  Select  </source>
        <translation>  Chọn  </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use update address location</source>
        <translation>Dùng địa chỉ cập nhật</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pick</source>
        <translation>Chọn</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Thickness</source>
        <translation>Độ dày</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plane size</source>
        <translation>Kích thước mặt phẳng</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>XY-plane grid</source>
        <translation>Lưới mặt phẳng XY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YZ-plane grid</source>
        <translation>Lưới mặt phẳng YZ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZX-plane grid</source>
        <translation>Lưới mặt phẳng ZX</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Position</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show grid at startup</source>
        <translation>Hiện lưới khi khởi động</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Use this tag</source>
        <translation>Dùng nhãn này</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pick icon</source>
        <translation>Chọn biểu tượng</translation>
    </message>
    <message>
        <location line="+129"/>
        <location line="+30"/>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>To apply settings please restart application</source>
        <translation>Để áp dụng cài đặt, vui lòng khởi động lại ứng dụng</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The settings could not be saved to the file %1.</source>
        <translation>Không thể lưu cài đặt vào tệp %1.</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Select icon to tag</source>
        <translation>Chọn biểu tượng cho nhãn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Tệp ảnh (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <location filename="../../views/choosemodelforsuperimpositiondialog.cpp" line="+17"/>
        <source>Choose models to superimposition</source>
        <translation>Chọn mô hình để chồng hình</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First model</source>
        <translation>Mô hình thứ nhất</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second model</source>
        <translation>Mô hình thứ hai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare</source>
        <translation>So sánh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ExportCephalometryDialog</name>
    <message>
        <location filename="../../components/exportcephalometrydialog.cpp" line="+25"/>
        <source>Export cephalometry</source>
        <translation>Xuất phim đo sọ</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::GLWidget</name>
    <message>
        <location filename="../../views/custompanelrows.cpp" line="+56"/>
        <source> [no date]</source>
        <translation> [không có ngày]</translation>
    </message>
    <message>
        <location filename="../../views/glwidget_menus.cpp" line="+94"/>
        <source>Set minimum tooth distance</source>
        <translation>Đặt khoảng cách răng tối thiểu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance:</source>
        <translation>Khoảng cách:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set tooth distal stripping (-)</source>
        <translation>Đặt mài kẽ phía xa của răng (-)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Stripping:</source>
        <translation>Mài kẽ:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Đặt mài kẽ phía gần của răng (-)</translation>
    </message>
    <message>
        <location filename="../../views/glwidget_overlays.cpp" line="+404"/>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Xoay %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Kéo %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Đưa hàm ra trước trên giá khớp ảo: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Xoay giá khớp ảo quanh lồi cầu: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Xoay giá khớp ảo quanh lồi cầu phải: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Xoay giá khớp ảo quanh lồi cầu trái: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Nhấp chuột phải lên mô hình để chọn điểm chồng hình</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>You have picked %1 point(s)</source>
        <translation>Bạn đã chọn %1 điểm</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Nhấp chuột phải để chọn điểm phẫu thuật</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Nhấp chuột phải để chọn điểm của hệ tọa độ chung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Nhấp chuột phải để chọn điểm lồi cầu phải</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Nhấp chuột phải để chọn điểm lồi cầu trái</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right mouse click to pick object to split</source>
        <translation>Nhấp chuột phải để chọn đối tượng cần tách</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+18"/>
        <source>Right mouse click to pick measurement point</source>
        <translation>Nhấp chuột phải để chọn điểm đo</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Nhấp chuột phải để chọn điểm đo tổng thể</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick guide point</source>
        <translation>Nhấp chuột phải để chọn điểm dẫn hướng</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Right mouse click to pick plane point</source>
        <translation>Nhấp chuột phải để chọn điểm mặt phẳng</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Right mouse click to pick symetry point</source>
        <translation>Nhấp chuột phải để chọn điểm đối xứng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Bạn không thể chọn cùng lúc nhiều hơn một điểm ở cùng một phía của trục &apos;y&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right mouse click to add note region</source>
        <translation>Nhấp chuột phải để thêm vùng ghi chú</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Nhấp chuột phải để chọn điểm máng hướng dẫn khoan</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Collision detected</source>
        <translation>Phát hiện va chạm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Right mouse click to pick contour point</source>
        <translation>Nhấp chuột phải để chọn điểm đường viền</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Nhấp chuột phải lên điểm đường viền để thêm điểm mới</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Nhấp chuột phải lên điểm đường viền để xóa điểm này</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::HowAddNewModelDialog</name>
    <message>
        <location filename="../../components/howaddnewmodeldialog.cpp" line="+14"/>
        <source>How to add a new model?</source>
        <translation>Thêm mô hình mới như thế nào?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add only 3D model</source>
        <translation>Chỉ thêm mô hình 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge it another model</source>
        <translation>Hợp nhất với mô hình khác</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::MenageModelWidget</name>
    <message>
        <location filename="../../components/menagemodelwidget.cpp" line="+21"/>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove selected</source>
        <translation>Xóa mục đã chọn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Warning!</source>
        <translation>Cảnh báo!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Thao tác này sẽ xóa tất cả ghi chú và ảnh. Bạn có muốn tiếp tục không?</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ModelInfoDialog</name>
    <message>
        <location filename="../../components/modelinfodialog.cpp" line="+21"/>
        <source>Model information</source>
        <translation>Thông tin mô hình</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Modification counter</source>
        <translation>Bộ đếm thay đổi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Digital signature</source>
        <translation>Chữ ký số</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checksum not found</source>
        <translation>Không tìm thấy tổng kiểm tra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checksum details</source>
        <translation>Chi tiết tổng kiểm tra</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Model is original</source>
        <translation>Mô hình là bản gốc</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Model was modified</source>
        <translation>Mô hình đã bị thay đổi</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::Objects3DTabWidget</name>
    <message>
        <location filename="../../views/objects3dtabwidget.cpp" line="+170"/>
        <location line="+148"/>
        <source>Unattach attachments</source>
        <translation>Tháo attachment</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Objects movements lock</source>
        <translation>Khóa di chuyển đối tượng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects grouping lock</source>
        <translation>Khóa nhóm đối tượng</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transparency</source>
        <translation>Độ trong suốt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Object panning</source>
        <translation>Kéo đối tượng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object rotation</source>
        <translation>Xoay đối tượng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use pivot point transformations</source>
        <translation>Dùng phép biến đổi quanh tâm xoay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset transformation</source>
        <translation>Đặt lại phép biến đổi</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+181"/>
        <source>Change object name</source>
        <translation>Đổi tên đối tượng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change object color</source>
        <translation>Đổi màu đối tượng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove object</source>
        <translation>Xóa đối tượng</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+168"/>
        <source>Export object</source>
        <translation>Xuất đối tượng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>Thuộc tính</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all</source>
        <translation>Hiện tất cả</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all</source>
        <translation>Ẩn tất cả</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove group (ungroup objects)</source>
        <translation>Xóa nhóm (bỏ nhóm các đối tượng)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="-168"/>
        <source>Change group name</source>
        <translation>Đổi tên nhóm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group color</source>
        <translation>Đổi màu nhóm</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Create group from visible objects</source>
        <translation>Tạo nhóm từ các đối tượng đang hiển thị</translation>
    </message>
    <message>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+1"/>
        <source>New name:</source>
        <translation>Tên mới:</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Group</source>
        <translation>Nhóm</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Object propeties</source>
        <translation>Thuộc tính đối tượng</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Object name:</source>
        <translation>Tên đối tượng:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Color:</source>
        <translation>Màu:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Surface:</source>
        <translation>Diện tích bề mặt:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mm^2</source>
        <translation>mm^2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume:</source>
        <translation>Thể tích:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mm^3</source>
        <translation>mm^3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of faces:</source>
        <translation>Số mặt:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert</source>
        <translation>Đảo ngược</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exporting STL file...</source>
        <translation>Đang xuất tệp STL...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export error</source>
        <translation>Lỗi xuất</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error during file export</source>
        <translation>Lỗi khi xuất tệp</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::OptimizeDialog</name>
    <message>
        <location filename="../../components/optimizedialog.cpp" line="+17"/>
        <source>Optimization</source>
        <translation>Tối ưu hóa</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Face treshold:</source>
        <translation>Ngưỡng mặt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min angle:</source>
        <translation>Góc tối thiểu:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min triangle edge:</source>
        <translation>Cạnh tam giác tối thiểu:</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PersonalInformationDialog</name>
    <message>
        <location filename="../../components/personalinformationdialog.cpp" line="+67"/>
        <location line="+288"/>
        <source>Personal information</source>
        <translation>Thông tin cá nhân</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surname:</source>
        <translation>Họ:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PESEL:</source>
        <translation>PESEL:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Born</source>
        <translation>Ngày sinh</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date:</source>
        <translation>Ngày:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Place:</source>
        <translation>Nơi sinh:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adress</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Street</source>
        <translation>Đường</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>House</source>
        <translation>Số nhà</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>City</source>
        <translation>Thành phố</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post code</source>
        <translation>Mã bưu chính</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contact</source>
        <translation>Liên hệ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Phone:</source>
        <translation>Điện thoại:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note</source>
        <translation>Ghi chú</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Photo</source>
        <translation>Ảnh</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Treatment</source>
        <translation>Điều trị</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Treatment completed</source>
        <translation>Đã hoàn tất điều trị</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment start</source>
        <translation>Bắt đầu điều trị</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment end</source>
        <translation>Kết thúc điều trị</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+231"/>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>Nowy pacjent</source>
        <translation>Bệnh nhân mới</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Patient:</source>
        <translation>Bệnh nhân:</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Quit without saving</source>
        <translation>Thoát mà không lưu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please fill at least name and surname fields!</source>
        <translation>Vui lòng điền ít nhất trường tên và họ!</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Confirm quiting</source>
        <translation>Xác nhận thoát</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Bạn có chắc muốn thoát mà không lưu không?</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <location filename="../../components/planetoplanemeasurementwidget.cpp" line="+31"/>
        <source>Plane to plane measurement</source>
        <translation>Đo mặt phẳng đến mặt phẳng</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First plane</source>
        <translation>Mặt phẳng thứ nhất</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second plane</source>
        <translation>Mặt phẳng thứ hai</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ProjectOnPlaneWidget</name>
    <message>
        <location filename="../../components/projectonplanewidget.cpp" line="+21"/>
        <source>Project on plane</source>
        <translation>Chiếu lên mặt phẳng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project measurements on plane</source>
        <translation>Chiếu số đo lên mặt phẳng</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Chiếu số đo răng hàm trên lên mặt phẳng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Chiếu số đo răng hàm dưới lên mặt phẳng</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>none</source>
        <translation>không có</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::STLImportDialog</name>
    <message>
        <location filename="../../components/stlimportdialog.cpp" line="+17"/>
        <source>STL Import options</source>
        <translation>Tùy chọn nhập STL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select file import options</source>
        <translation>Chọn tùy chọn nhập tệp</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Center 3D geometry</source>
        <translation>Căn giữa hình học 3D</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert 3D geometry</source>
        <translation>Đảo ngược hình học 3D</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scale:</source>
        <translation>Tỉ lệ:</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::SuperimpositionViewWidget</name>
    <message>
        <location filename="../../views/superimpositionviewwidget.cpp" line="+44"/>
        <source>Show volume left section</source>
        <translation>Hiện lát cắt trái của khối thể tích</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show volume front section</source>
        <translation>Hiện lát cắt trước của khối thể tích</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show volume right section</source>
        <translation>Hiện lát cắt phải của khối thể tích</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimpose</source>
        <translation>Chồng hình</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear points</source>
        <translation>Xóa các điểm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear last point on upper view</source>
        <translation>Xóa điểm cuối ở khung nhìn trên</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear last point on lower view</source>
        <translation>Xóa điểm cuối ở khung nhìn dưới</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimpose each part separately</source>
        <translation>Chồng hình từng phần riêng biệt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Common transformation</source>
        <translation>Phép biến đổi chung</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::TabVisibility</name>
    <message>
        <location filename="../../components/tabvisibility.cpp" line="+28"/>
        <source>Move tab up</source>
        <translation>Chuyển thẻ lên</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move tab down</source>
        <translation>Chuyển thẻ xuống</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::TipDialog</name>
    <message>
        <location filename="../../components/tipdialog.cpp" line="+18"/>
        <source>Tips</source>
        <translation>Mẹo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show tips</source>
        <translation>Hiện mẹo</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::VersionHistoryDialog</name>
    <message>
        <location filename="../../components/versionhistorydialog.cpp" line="+18"/>
        <source>Version history</source>
        <translation>Lịch sử phiên bản</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>New superimposition layout with two models side by side and overlaid</source>
        <translation>Bố cục chồng hình mới với hai mô hình cạnh nhau và chồng lên nhau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom view layouts: any number of views in a grid chosen by the user</source>
        <translation>Bố cục khung nhìn tùy chỉnh: số khung nhìn bất kỳ trong lưới do người dùng chọn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models of several stages kept in one study and managed in one window</source>
        <translation>Mô hình của nhiều giai đoạn lưu trong một ca và quản lý trong một cửa sổ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model manager: rename, reorder and remove models of a study</source>
        <translation>Trình quản lý mô hình: đổi tên, sắp xếp lại và xóa mô hình của ca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replacing a model by another model file keeps its treatment plan</source>
        <translation>Thay mô hình bằng tệp mô hình khác vẫn giữ kế hoạch điều trị</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replacing a single object by a mesh file as one undo step</source>
        <translation>Thay một đối tượng bằng tệp lưới trong một bước hoàn tác</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachments imported from files and linked to the chosen tooth</source>
        <translation>Attachment nhập từ tệp và liên kết với răng đã chọn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merging of teeth, gingiva and attachments for the setup</source>
        <translation>Hợp nhất răng, nướu và attachment cho set-up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Batch processing of several model files one after another</source>
        <translation>Xử lý hàng loạt nhiều tệp mô hình lần lượt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study container for CD with the program and its study</source>
        <translation>Gói ca trên CD kèm chương trình và ca của nó</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New 3D objects tab with groups, icons and context menu</source>
        <translation>Thẻ đối tượng 3D mới với nhóm, biểu tượng và menu ngữ cảnh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tabs of the right-hand dock can be moved up and down</source>
        <translation>Các thẻ của bảng bên phải có thể di chuyển lên và xuống</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapsible groups in every tab</source>
        <translation>Nhóm thu gọn được trong mọi thẻ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New value fields with step keys and mouse wheel</source>
        <translation>Ô giá trị mới với phím bước và con lăn chuột</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour choice for every object from its context menu</source>
        <translation>Chọn màu cho từng đối tượng từ menu ngữ cảnh của nó</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard shortcuts of every operation can be redefined</source>
        <translation>Có thể định nghĩa lại phím tắt của mọi thao tác</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conflicting shortcuts are found and can be reassigned</source>
        <translation>Phím tắt trùng nhau được phát hiện và có thể gán lại</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcuts can be reset to their defaults</source>
        <translation>Có thể đặt lại phím tắt về mặc định</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian user interface</source>
        <translation>Giao diện tiếng Nga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language can be changed without restarting the program</source>
        <translation>Có thể đổi ngôn ngữ mà không cần khởi động lại chương trình</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Five skins with their own icons</source>
        <translation>Năm giao diện với biểu tượng riêng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tips next to the controls, which can be switched off</source>
        <translation>Mẹo bên cạnh các điều khiển, có thể tắt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plane to plane measurements</source>
        <translation>Đo mặt phẳng đến mặt phẳng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point to point measurements with pick tools</source>
        <translation>Đo điểm đến điểm với công cụ chọn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Showing only the contact areas of the teeth</source>
        <translation>Chỉ hiện vùng tiếp xúc của răng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Millimetre grid in the views</source>
        <translation>Lưới milimét trong khung nhìn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the whole layout</source>
        <translation>Ảnh chụp màn hình toàn bộ bố cục</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing meshes in STL, OBJ, PLY and VRML formats</source>
        <translation>Nhập lưới ở định dạng STL, OBJ, PLY và VRML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting meshes in binary and text STL</source>
        <translation>Xuất lưới ở dạng STL nhị phân và văn bản</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removal of small separate parts of a mesh</source>
        <translation>Loại bỏ các phần rời nhỏ của lưới</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opening and saving of studies no longer blocks the window</source>
        <translation>Mở và lưu ca không còn chặn cửa sổ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress shown for every long operation</source>
        <translation>Hiển thị tiến trình cho mọi thao tác dài</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window size and toolbar positions are restored at start</source>
        <translation>Kích thước cửa sổ và vị trí thanh công cụ được khôi phục khi khởi động</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset of the window layout from the menu</source>
        <translation>Đặt lại bố cục cửa sổ từ menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only one copy of the program runs at a time</source>
        <translation>Mỗi lúc chỉ chạy một bản của chương trình</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster start with large models</source>
        <translation>Khởi động nhanh hơn với mô hình lớn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Many smaller corrections of the user interface</source>
        <translation>Nhiều chỉnh sửa nhỏ trên giao diện người dùng</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collision detection between teeth of both jaws</source>
        <translation>Phát hiện va chạm giữa răng của hai hàm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penetration depth of colliding teeth shown in colour</source>
        <translation>Độ sâu xâm nhập của răng va chạm hiển thị bằng màu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interproximal reduction planned per contact</source>
        <translation>Giảm kẽ răng được lập kế hoạch theo từng điểm tiếp xúc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stripping check before the setup is saved</source>
        <translation>Kiểm tra mài kẽ trước khi lưu set-up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup stages with their own tooth positions</source>
        <translation>Các giai đoạn set-up với vị trí răng riêng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final position shown from the toolbar</source>
        <translation>Vị trí cuối hiển thị từ thanh công cụ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolton analysis</source>
        <translation>Phân tích Bolton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch length discrepancy</source>
        <translation>Chênh lệch chiều dài cung răng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth widths measured along the arch</source>
        <translation>Chiều rộng răng đo dọc theo cung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overjet and overbite measurements</source>
        <translation>Đo độ cắn chìa và độ cắn phủ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curve of Spee shown in the side view</source>
        <translation>Đường cong Spee hiển thị ở khung nhìn bên</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occlusal plane defined by three points</source>
        <translation>Mặt phẳng cắn xác định bằng ba điểm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sections by a plane through the models</source>
        <translation>Cắt mô hình bằng mặt phẳng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planes moved anteriorly and posteriorly by keys</source>
        <translation>Di chuyển mặt phẳng ra trước và ra sau bằng phím</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bases of the models can be hidden</source>
        <translation>Có thể ẩn đế mô hình</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left or right side of the models can be hidden</source>
        <translation>Có thể ẩn bên trái hoặc bên phải của mô hình</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perspective and isometric projection</source>
        <translation>Phép chiếu phối cảnh và đẳng cự</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stereo view</source>
        <translation>Nhìn lập thể</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachments of cube, ball, oval and trapezoid shape</source>
        <translation>Attachment hình khối lập phương, cầu, bầu dục và hình thang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing of the current view</source>
        <translation>In khung nhìn hiện tại</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF report with six views of the models</source>
        <translation>Báo cáo PDF với sáu khung nhìn của mô hình</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes and pictures added to the main or the active model</source>
        <translation>Ghi chú và hình ảnh thêm vào mô hình chính hoặc mô hình đang chọn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo and redo of every model change</source>
        <translation>Hoàn tác và làm lại mọi thay đổi mô hình</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster drawing of large models</source>
        <translation>Vẽ mô hình lớn nhanh hơn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cephalometric analysis on lateral radiographs</source>
        <translation>Phân tích đo sọ trên phim sọ nghiêng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometric points placed with a magnifier</source>
        <translation>Đặt điểm đo sọ bằng kính lúp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometric analyses of several authors</source>
        <translation>Các phân tích đo sọ của nhiều tác giả</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export of cephalometric results to a table</source>
        <translation>Xuất kết quả đo sọ ra bảng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracing of the soft tissue profile</source>
        <translation>Vẽ đường nét mô mềm nhìn nghiêng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Superimposition of two cephalograms</source>
        <translation>Chồng hình hai phim đo sọ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large radiographs shown in tiles</source>
        <translation>Phim X-quang lớn hiển thị theo ô</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness and contrast of pictures</source>
        <translation>Độ sáng và độ tương phản của ảnh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotation and mirroring of pictures</source>
        <translation>Xoay và lật ảnh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration of pictures by a known distance</source>
        <translation>Hiệu chuẩn ảnh theo một khoảng cách đã biết</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures of the patient kept in the study</source>
        <translation>Ảnh bệnh nhân lưu trong ca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interview of the patient with printable answers</source>
        <translation>Phỏng vấn bệnh nhân với câu trả lời có thể in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnosis list with the user&apos;s own entries</source>
        <translation>Danh sách chẩn đoán với mục nhập riêng của người dùng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment plan text in the study</source>
        <translation>Văn bản kế hoạch điều trị trong ca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study files compressed to a smaller size</source>
        <translation>Tệp ca được nén nhỏ hơn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Older study files are opened and converted</source>
        <translation>Tệp ca cũ được mở và chuyển đổi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study saved safely: the old file is kept until the new one is written</source>
        <translation>Lưu ca an toàn: tệp cũ được giữ lại cho đến khi tệp mới được ghi xong</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last opened files in the file menu</source>
        <translation>Các tệp mở gần đây trong menu tệp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings dialog with program options</source>
        <translation>Hộp thoại cài đặt với các tùy chọn chương trình</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of measurements in the lower jaw</source>
        <translation>Chỉnh sửa số đo ở hàm dưới</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Volume data from CT scans shown beside the models</source>
        <translation>Dữ liệu thể tích từ phim CT hiển thị bên cạnh mô hình</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume rendering in good and MIP quality</source>
        <translation>Dựng hình thể tích chất lượng cao và MIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range of densities chosen with a slider</source>
        <translation>Khoảng mật độ chọn bằng thanh trượt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slices of the volume in three directions</source>
        <translation>Lát cắt khối thể tích theo ba hướng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models created from volume layers</source>
        <translation>Mô hình tạo từ các lớp thể tích</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Implant planning in the volume</source>
        <translation>Lập kế hoạch implant trong khối thể tích</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Implants of several makers in a catalogue</source>
        <translation>Implant của nhiều nhà sản xuất trong danh mục</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nerve canal traced through the slices</source>
        <translation>Ống thần kinh được dò qua các lát cắt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance of an implant to the nerve canal</source>
        <translation>Khoảng cách từ implant đến ống thần kinh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panoramic curve drawn on the axial slice</source>
        <translation>Đường cong toàn cảnh vẽ trên lát cắt ngang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panoramic image computed from the volume</source>
        <translation>Ảnh toàn cảnh tính từ khối thể tích</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM series read from folders</source>
        <translation>Chuỗi DICOM đọc từ thư mục</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM files kept with the study</source>
        <translation>Tệp DICOM lưu cùng ca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models registered to the volume by points</source>
        <translation>Mô hình đăng ký vào khối thể tích bằng điểm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the volume views</source>
        <translation>Ảnh chụp màn hình các khung nhìn thể tích</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse modes for rotation, panning and zoom</source>
        <translation>Chế độ chuột để xoay, kéo và thu phóng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help manual opened from the menu</source>
        <translation>Sách hướng dẫn mở từ menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster loading of volume data</source>
        <translation>Tải dữ liệu thể tích nhanh hơn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Virtual setup of the teeth</source>
        <translation>Set-up ảo cho răng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeth moved and rotated with the mouse</source>
        <translation>Di chuyển và xoay răng bằng chuột</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth movements entered as values</source>
        <translation>Nhập chuyển động răng dưới dạng giá trị</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth axes shown and edited</source>
        <translation>Hiển thị và chỉnh sửa trục răng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gingiva follows the moved teeth</source>
        <translation>Nướu di chuyển theo răng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segmentation of the teeth from the model</source>
        <translation>Phân đoạn răng từ mô hình</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contours edited point by point</source>
        <translation>Chỉnh sửa đường viền răng từng điểm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth numbering in FDI and universal notation</source>
        <translation>Đánh số răng theo ký hiệu FDI và ký hiệu phổ quát</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing teeth marked in the study</source>
        <translation>Đánh dấu răng mất trong ca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual articulator files loaded with the models</source>
        <translation>Tệp giá khớp ảo tải cùng mô hình</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occlusion contacts shown in colour</source>
        <translation>Điểm tiếp xúc khớp cắn hiển thị bằng màu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models of both jaws aligned in occlusion</source>
        <translation>Mô hình hai hàm được căn chỉnh theo khớp cắn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects listed with their visibility and transparency</source>
        <translation>Danh sách đối tượng với trạng thái hiển thị và độ trong suốt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects grouped and ungrouped</source>
        <translation>Nhóm và bỏ nhóm đối tượng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object colours stored in the study</source>
        <translation>Màu đối tượng lưu trong ca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toolbars can be moved and hidden</source>
        <translation>Có thể di chuyển và ẩn thanh công cụ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New icons</source>
        <translation>Biểu tượng mới</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Several view layouts: one, two and four views</source>
        <translation>Nhiều bố cục khung nhìn: một, hai và bốn khung nhìn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views from the front, back, left, right, top and bottom</source>
        <translation>Khung nhìn từ trước, sau, trái, phải, trên và dưới</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each view keeps its own camera</source>
        <translation>Mỗi khung nhìn có camera riêng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lighting of the models improved</source>
        <translation>Cải thiện ánh sáng cho mô hình</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparency of every object</source>
        <translation>Độ trong suốt của từng đối tượng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements of distances on the models</source>
        <translation>Đo khoảng cách trên mô hình</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements of angles on the models</source>
        <translation>Đo góc trên mô hình</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements listed and saved with the study</source>
        <translation>Số đo được liệt kê và lưu cùng ca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch form shown over the model</source>
        <translation>Dạng cung răng hiển thị trên mô hình</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symmetry of the arch checked against the midline</source>
        <translation>Kiểm tra đối xứng cung răng so với đường giữa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study files of the previous version are read</source>
        <translation>Đọc được tệp ca của phiên bản trước</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study opened from the command line</source>
        <translation>Mở ca từ dòng lệnh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading errors reported in a message</source>
        <translation>Lỗi tải được báo trong một thông báo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of the printing of views</source>
        <translation>Chỉnh sửa việc in khung nhìn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upper and lower models in one study</source>
        <translation>Mô hình hàm trên và hàm dưới trong một ca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models opened from STL files</source>
        <translation>Mở mô hình từ tệp STL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bases added to the models</source>
        <translation>Thêm đế cho mô hình</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models trimmed by a plane</source>
        <translation>Cắt tỉa mô hình bằng mặt phẳng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models rotated into the occlusal plane</source>
        <translation>Xoay mô hình vào mặt phẳng cắn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to fit the models in the view</source>
        <translation>Thu phóng để vừa mô hình trong khung nhìn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient data entered with the study</source>
        <translation>Nhập dữ liệu bệnh nhân cùng ca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study saved in its own file format</source>
        <translation>Lưu ca ở định dạng tệp riêng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views printed with the patient&apos;s name</source>
        <translation>In khung nhìn kèm tên bệnh nhân</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard keys for the standard views</source>
        <translation>Phím bàn phím cho các khung nhìn chuẩn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster drawing on older graphics cards</source>
        <translation>Vẽ nhanh hơn trên card đồ họa cũ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of the model loading</source>
        <translation>Chỉnh sửa việc tải mô hình</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>First released version</source>
        <translation>Phiên bản phát hành đầu tiên</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digital dental models shown in 3D</source>
        <translation>Mô hình răng kỹ thuật số hiển thị 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models rotated, moved and zoomed with the mouse</source>
        <translation>Xoay, di chuyển và thu phóng mô hình bằng chuột</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model colour chosen by the user</source>
        <translation>Màu mô hình do người dùng chọn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple distance measurement</source>
        <translation>Đo khoảng cách đơn giản</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the view saved as pictures</source>
        <translation>Ảnh chụp khung nhìn lưu thành ảnh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views printed</source>
        <translation>In khung nhìn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English user interface</source>
        <translation>Giao diện tiếng Anh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program settings kept between sessions</source>
        <translation>Cài đặt chương trình được giữ giữa các phiên</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About window with the version of the program</source>
        <translation>Cửa sổ Giới thiệu với phiên bản chương trình</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installation from CD</source>
        <translation>Cài đặt từ CD</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vreo version 3.0</source>
        <translation>Vreo phiên bản 3.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.8</source>
        <translation>Vreo phiên bản 2.8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.6</source>
        <translation>Vreo phiên bản 2.6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.4</source>
        <translation>Vreo phiên bản 2.4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.0</source>
        <translation>Vreo phiên bản 2.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.6</source>
        <translation>Vreo phiên bản 1.6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.4</source>
        <translation>Vreo phiên bản 1.4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.2</source>
        <translation>Vreo phiên bản 1.2</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ViewPictureWidgetWithDescription</name>
    <message>
        <location filename="../../components/viewpicturewidgetwithdescription.cpp" line="+18"/>
        <source>View picture</source>
        <translation>Xem ảnh</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::WhereAddResources</name>
    <message>
        <location filename="../../components/whereaddresources.cpp" line="+16"/>
        <source>Where to add?</source>
        <translation>Thêm vào đâu?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where do you want to add resources?</source>
        <translation>Bạn muốn thêm tài nguyên vào đâu?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Main model</source>
        <translation>Mô hình chính</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active model</source>
        <translation>Mô hình đang chọn</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::YesNoDialog</name>
    <message>
        <location filename="../../components/yesnodialog.cpp" line="+32"/>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Không</translation>
    </message>
</context>
<context>
    <name>Vreo::Geometry::GeometryJobMerger</name>
    <message>
        <location filename="../../meshprocessing/geometryjobmerger.cpp" line="+47"/>
        <source>No geometry loaded</source>
        <translation>Chưa tải hình học nào</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No named matrices</source>
        <translation>Không có ma trận được đặt tên</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No teeth</source>
        <translation>Không có răng</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Merging</source>
        <translation>Đang hợp nhất</translation>
    </message>
    <message>
        <location line="+37"/>
        <source> lower - merged DONE</source>
        <translation> hàm dưới - hợp nhất XONG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> upper - merged</source>
        <translation> hàm trên - đã hợp nhất</translation>
    </message>
</context>
</TS>
