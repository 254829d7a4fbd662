// deccheck: the pre-send consistency check, started by the host integrator with its
// fixed-width command line as the one argument.
#include "SalidaSinLector.h"
#include "hostprograms/ProgramasHost.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    apps::SeguirSinLectorDeSalida();
    QCoreApplication app(argc, argv);
    hostprograms::FijarRelojDePrueba();
    return hostprograms::EjecutarChequeo(app.arguments().mid(1));
}
