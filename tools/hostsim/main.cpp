// hostsim: the stand-in for the host integrator.
//   hostsim init DIR   make or complete a workspace and exit
//   hostsim run DIR    init DIR when needed, then open the "Zelmora" window on it
//   hostsim            the window on the default workspace
#include "HostMainWindow.h"
#include "InitWorkspace.h"
#include "platform/ui/MessageBoxPresenter.h"

#include <QApplication>
#include <QTextStream>
#include <exception>

namespace {

int usage()
{
    QTextStream(stderr) << "usage: hostsim [init DIR | run DIR]\n";
    return 2;
}

bool init(const QString& dir)
{
    try {
        const auto r = hostsim::InitWorkspace(dir);
        QTextStream out(stdout);
        out << "workspace " << hostsim::RutasWorkspace(dir).raiz << ": "
            << (r.cambioAlgo() ? "created or completed" : "already complete") << "\n";
        if (!r.tablasCreadas.isEmpty())
            out << "  host tables created: " << r.tablasCreadas.join(u' ') << "\n";
        if (r.setupEjecutado)
            out << "  decsetup exit status: " << r.estadoSetup << "\n";
        return !r.setupEjecutado || r.estadoSetup == 0;
    } catch (const std::exception& e) {
        QTextStream(stderr) << "hostsim init failed: " << e.what() << "\n";
        return false;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const QStringList args = [&] {
        QStringList a;
        for (int i = 1; i < argc; ++i)
            a << QString::fromLocal8Bit(argv[i]);
        return a;
    }();

    if (args.size() == 2 && args[0] == u"init") {
        QCoreApplication app(argc, argv);
        return init(args[1]) ? 0 : 1;
    }
    QString dir;
    if (args.isEmpty())
        dir = hostsim::WorkspacePorDefecto();
    else if (args.size() == 2 && args[0] == u"run")
        dir = args[1];
    else
        return usage();

    QApplication app(argc, argv);
    ui::installMessageBoxPresenter();
    if (!init(dir))
        return 1;
    hostsim::HostMainWindow ventana(dir);
    ventana.show();
    return app.exec();
}
