#include "app/oneinstance.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QTimer>

#include "app/filenames.h"
#include "app/mainform.h"

namespace vor {

namespace {

constexpr const char* kPath = "/org/vormelin/Editor";
constexpr const char* kInterface = "org.vormelin.Editor";
constexpr const char* kOpen = "Open";
// A window that does not answer in this time is taken as hung: this start runs on its own.
constexpr int kCallTimeoutMs = 5000;

const char* Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::string CurrentDisplay()
{
    if (const char* x11 = Environment("DISPLAY"))
        return x11;
    if (const char* wayland = Environment("WAYLAND_DISPLAY"))
        return wayland;
    return {};
}

// Only a bus that is there: without an address the bus library would start a daemon of its own
// for the X display, which outlives the program.
bool SessionBusAvailable()
{
    if (Environment("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const char* runtime = Environment("XDG_RUNTIME_DIR");
    std::error_code ec;
    return runtime && std::filesystem::is_socket(std::string(runtime) + "/bus", ec);
}

// The user's session bus with the call's types known; none without one.
std::optional<QDBusConnection> SessionBus()
{
    if (!SessionBusAvailable())
        return std::nullopt;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    qDBusRegisterMetaType<QList<QByteArray>>();
    qDBusRegisterMetaType<QList<int>>();
    return bus;
}

// Answers Open(aay files, ai lines, ai columns, ay standardInput); an empty name is standard input.
class TOpenObject final : public QDBusVirtualObject {
public:
    explicit TOpenObject(TMainFormEditor& window) : window_(window) {}

    QString introspect(const QString&) const override
    {
        return QStringLiteral("<interface name=\"%1\"><method name=\"%2\">"
                              "<arg name=\"files\" type=\"aay\" direction=\"in\"/>"
                              "<arg name=\"lines\" type=\"ai\" direction=\"in\"/>"
                              "<arg name=\"columns\" type=\"ai\" direction=\"in\"/>"
                              "<arg name=\"standardInput\" type=\"ay\" direction=\"in\"/>"
                              "</method></interface>")
            .arg(QLatin1String(kInterface), QLatin1String(kOpen));
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != QLatin1String(kInterface) || message.member() != QLatin1String(kOpen))
            return false;
        const QList<QVariant> arguments = message.arguments();
        if (message.signature() != QLatin1String("aayaiaiay") || arguments.size() != 4) {
            connection.send(message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("Open(aay, ai, ai, ay)")));
            return true;
        }
        const auto files = qdbus_cast<QList<QByteArray>>(arguments[0]);
        const auto lines = qdbus_cast<QList<int>>(arguments[1]);
        const auto columns = qdbus_cast<QList<int>>(arguments[2]);
        const QByteArray standardInput = arguments[3].toByteArray();
        std::vector<TFileArgument> opened;
        for (qsizetype i = 0; i < files.size(); ++i) {
            TFileArgument file;
            file.FileName = files[i].toStdString();
            file.FromStandardInput = file.FileName.empty();
            file.Line = i < lines.size() ? lines[i] : 0;
            file.Column = i < columns.size() ? columns[i] : 0;
            opened.push_back(std::move(file));
        }
        connection.send(message.createReply());
        // After the answer: the start that asked is not kept waiting by an error shown here.
        TMainFormEditor* window = &window_;
        QTimer::singleShot(0, window, [window, opened = std::move(opened), text = standardInput.toStdString()] {
            window->OpenFileArguments(opened, text);
            window->RaiseWindow();
        });
        return true;
    }

private:
    TMainFormEditor& window_;
};

class TBusInstanceService final : public TInstanceService {
public:
    TBusInstanceService(QDBusConnection connection, QString name, TMainFormEditor& window)
        : connection_(std::move(connection)), name_(std::move(name)), object_(window)
    {
    }
    bool Start()
    {
        if (!connection_.registerVirtualObject(QLatin1String(kPath), &object_))
            return false;
        if (connection_.registerService(name_))
            return true;
        connection_.unregisterObject(QLatin1String(kPath));
        return false;
    }
    ~TBusInstanceService() override
    {
        connection_.unregisterService(name_);
        connection_.unregisterObject(QLatin1String(kPath));
    }

private:
    QDBusConnection connection_;
    QString name_;
    TOpenObject object_;
};

}  // namespace

std::string InstanceServiceName(const std::string& display)
{
    // ":1" and ":1.0" are one X display: the screen after the dot is not part of it.
    std::string_view name = display;
    if (const auto colon = name.rfind(':'); colon != std::string_view::npos)
        if (const auto dot = name.find('.', colon); dot != std::string_view::npos)
            name = name.substr(0, dot);
    // A bus name's elements hold letters, digits and '_' only, and do not start with a digit.
    std::string element = "display_";
    for (const char c : name)
        element += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_';
    return std::string(kInterface) + "." + element;
}

bool HandToRunningInstance(const TStartup& startup)
{
    std::optional<QDBusConnection> bus = SessionBus();
    if (!bus)
        return false;
    QList<QByteArray> files;
    QList<int> lines;
    QList<int> columns;
    for (const TFileArgument& file : startup.Files) {
        // The running window has a folder of its own: names go as full paths.
        files.append(file.FromStandardInput ? QByteArray() : QByteArray::fromStdString(ExpandFileName(file.FileName)));
        lines.append(file.Line);
        columns.append(file.Column);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromStdString(InstanceServiceName(CurrentDisplay())),
                                                       QLatin1String(kPath), QLatin1String(kInterface),
                                                       QLatin1String(kOpen));
    call << QVariant::fromValue(files) << QVariant::fromValue(lines) << QVariant::fromValue(columns)
         << QByteArray::fromStdString(startup.StandardInput);
    const QDBusMessage reply = bus->call(call, QDBus::Block, kCallTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

std::unique_ptr<TInstanceService> TInstanceService::Register(TMainFormEditor& window)
{
    std::optional<QDBusConnection> bus = SessionBus();
    if (!bus)
        return nullptr;
    auto service = std::make_unique<TBusInstanceService>(
        *bus, QString::fromStdString(InstanceServiceName(CurrentDisplay())), window);
    if (!service->Start())
        return nullptr;
    return service;
}

}  // namespace vor
